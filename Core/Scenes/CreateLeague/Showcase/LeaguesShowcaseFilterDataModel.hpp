#pragma once
// The public-league showcase's filter: what the list asks the server for.
// The filter screen edits a copy and hands it back; the list's search bar
// sets `filteredText`. Sets iterate in case order, so a body built from them
// is the same for the same filter.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueValues.hpp"
#include "Core/Scenes/CreateLeague/Map/Place.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Bands of a league's number of participants, in case order.
enum class LeaguesShowcaseFilterParticipantType { lessThanEight, eight, nineAndTen, elevenAndTwelve, moreThanTwelve };
CORE_EXPORT const std::vector<LeaguesShowcaseFilterParticipantType>& allLeaguesShowcaseFilterParticipantTypes();
// The raw value: the case name.
CORE_EXPORT std::string caseName(LeaguesShowcaseFilterParticipantType type);
// The band sent to the server, [lowest, highest]; the ends at 8 and 12 are shared on purpose.
CORE_EXPORT std::pair<std::int64_t, std::int64_t> participantsRange(LeaguesShowcaseFilterParticipantType type);

struct LeaguesShowcaseFilterDataModel {
    static constexpr std::int64_t minimumAge = 16;
    static constexpr std::int64_t maximumAge = 99;

    std::optional<LeagueType> selectedGameType;
    std::set<LeaguesShowcaseFilterParticipantType> selectedParticipants;
    std::optional<LeaguesShowcaseEqualPlayersType> selectedEqualPlayer;
    std::set<OpenLeagueRankingSourceType> selectedRankingSourceTypes;
    std::set<OpenLeagueMarketType> selectedMarketTypes;
    std::pair<std::int64_t, std::int64_t> selectedAgeRange{minimumAge, maximumAge};
    std::optional<Place> selectedPlace;
    std::optional<std::int64_t> selectedStartingDay;
    std::optional<std::string> filteredText;

    bool operator==(const LeaguesShowcaseFilterDataModel&) const = default;
};

} // namespace drovo
