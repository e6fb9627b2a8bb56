/*
 * Applies taps to the filter's working copy and turns it into rows ready to show. Two templates do
 * the work, one for a field holding an optional and one for a field holding a set; the public
 * methods only pick the field, the list of cases and the label function. The same case list
 * resolves the tap and builds the rows, so a row's position and its case can't drift apart.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataSource.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {

// Gives null for no tap and for an item outside the list, which callers take as "change nothing".
// Only the item is looked at, not the section, because each list has a single section.
template <class E>
const E* leaguesShowcaseFilterCaseAt(const std::vector<E>& cases, const LeaguesShowcaseFilterDataSource::Tap& tap) {
    if (!tap || tap->item < 0 || static_cast<std::size_t>(tap->item) >= cases.size()) return nullptr;
    return &cases[static_cast<std::size_t>(tap->item)];
}

// Changes the caller's field through the reference, then marks rows from the new state. With
// classic chosen, tapping item 1 moves the choice to velandra, and tapping item 1 again leaves no
// choice.
template <class E, class Text>
LeaguesShowcaseFilterDataSource::Sections leaguesShowcaseFilterSingle(std::optional<E>& choice, const std::vector<E>& cases,
                                                                      const LeaguesShowcaseFilterDataSource::Tap& tap,
                                                                      Text text) {
    if (const E* tapped = leaguesShowcaseFilterCaseAt(cases, tap)) {
        // An empty optional equals no case, so the first tap falls through to the assignment.
        if (choice == *tapped) choice.reset();
        else choice = *tapped;
    }
    FormPickSection section{"", {}};
    for (const auto& value : cases) section.items.push_back({text(value), choice == value});
    return {section};
}

// Several rows can be marked at once: with {eight} chosen, tapping item 2 gives {eight,
// nineAndTen}, and tapping item 1 then leaves {nineAndTen}.
template <class E, class Text>
LeaguesShowcaseFilterDataSource::Sections leaguesShowcaseFilterMultiple(std::set<E>& chosen, const std::vector<E>& cases,
                                                                        const LeaguesShowcaseFilterDataSource::Tap& tap,
                                                                        Text text) {
    if (const E* tapped = leaguesShowcaseFilterCaseAt(cases, tap)) {
        // erase returns 0 when the case was not in the set, and only then is it inserted.
        if (!chosen.erase(*tapped)) chosen.insert(*tapped);
    }
    FormPickSection section{"", {}};
    for (const auto& value : cases) section.items.push_back({text(value), chosen.count(value) > 0});
    return {section};
}

// Item 0 is classic and item 1 velandra. The label function in gameTypeSections gives the classic
// text to whatever is not velandra, so another entry here needs a label there too.
const std::vector<LeagueType>& leaguesShowcaseFilterGameTypes() {
    static const std::vector<LeagueType> all{LeagueType::classic, LeagueType::velandra};
    return all;
}

} // namespace

LeaguesShowcaseFilterDataSource::Sections LeaguesShowcaseFilterDataSource::equalPlayersSections(const Tap& selecting) {
    return leaguesShowcaseFilterSingle(dataModel.selectedEqualPlayer, allEqualPlayersTypes(), selecting,
                                       [](LeaguesShowcaseEqualPlayersType type) {
                                           // The text key ends in the case name, so renaming a
                                           // case also changes the key looked up.
                                           return localizedString("leagues_showcase_filter.equal_players_" + caseName(type));
                                       });
}

LeaguesShowcaseFilterDataSource::Sections LeaguesShowcaseFilterDataSource::gameTypeSections(const Tap& selecting) {
    return leaguesShowcaseFilterSingle(
        dataModel.selectedGameType, leaguesShowcaseFilterGameTypes(), selecting,
        [](LeagueType type) { return localizedString(type == LeagueType::velandra ? "general.velandra" : "general.classic"); });
}

LeaguesShowcaseFilterDataSource::Sections LeaguesShowcaseFilterDataSource::participantsSections(const Tap& selecting) {
    return leaguesShowcaseFilterMultiple(dataModel.selectedParticipants, allLeaguesShowcaseFilterParticipantTypes(), selecting,
                                         [](LeaguesShowcaseFilterParticipantType type) {
                                             // For example, nineAndTen looks up
                                             // "leagues_showcase_filter.participants_nineAndTen".
                                             return localizedString("leagues_showcase_filter.participants_" + caseName(type));
                                         });
}

LeaguesShowcaseFilterDataSource::Sections LeaguesShowcaseFilterDataSource::rankingSourceSections(const Tap& selecting) {
    return leaguesShowcaseFilterMultiple(dataModel.selectedRankingSourceTypes, allOpenLeagueRankingSources(), selecting,
                                         [](OpenLeagueRankingSourceType type) { return localizedTitle(type); });
}

LeaguesShowcaseFilterDataSource::Sections LeaguesShowcaseFilterDataSource::marketTypeSections(const Tap& selecting) {
    return leaguesShowcaseFilterMultiple(dataModel.selectedMarketTypes, allOpenLeagueMarketTypes(), selecting,
                                         [](OpenLeagueMarketType type) { return localizedName(type); });
}

} // namespace drovo
