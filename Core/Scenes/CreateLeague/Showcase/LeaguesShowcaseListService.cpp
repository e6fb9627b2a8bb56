/*
 * Turns the showcase filter into the body of a page request. Sets of choices become lists of raw
 * numbers, and a choice the user left open becomes an absent optional rather than an empty list.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"

namespace drovo {

namespace {

// The set iterates in its own sorted order without duplicates, so equal selections give equal
// lists whatever order they were tapped in.
template <class E>
std::optional<std::vector<std::int64_t>> leaguesShowcaseRawValues(const std::set<E>& values) {
    if (values.empty()) return std::nullopt;
    std::vector<std::int64_t> raw;
    raw.reserve(values.size());
    for (auto value : values) raw.push_back(toRaw(value));
    return raw;
}

} // namespace

// One search text fills both title and description. Age has no absent state: its two entries go
// lowest first, then highest.
LeaguesShowcaseListBodyRequest::LeaguesShowcaseListBodyRequest(const LeaguesShowcaseFilterDataModel& filter)
    : title(filter.filteredText),
      description(filter.filteredText),
      age{filter.selectedAgeRange.first, filter.selectedAgeRange.second},
      startingDay(filter.selectedStartingDay) {
    marketType = leaguesShowcaseRawValues(filter.selectedMarketTypes);
    rankingSource = leaguesShowcaseRawValues(filter.selectedRankingSourceTypes);
    if (filter.selectedPlace) mapLocation = filter.selectedPlace->coordinates;
    if (!filter.selectedParticipants.empty()) {
        participantsCount.emplace();
        for (auto band : filter.selectedParticipants) {
            auto [low, high] = participantsRange(band);
            participantsCount->push_back({low, high});
        }
    }
    if (filter.selectedGameType) gameType = toRaw(*filter.selectedGameType);
    if (filter.selectedEqualPlayer) equalPlayers = toRaw(*filter.selectedEqualPlayer);
}

} // namespace drovo
