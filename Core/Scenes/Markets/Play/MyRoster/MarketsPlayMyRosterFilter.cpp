/*
 * Holds the role selection and derives chips, players and empty state from it. A role accepted by
 * selectedRole passes through toggled into selectedRoles, and the three observables are maps over
 * that one relay, so they cannot disagree about the selection. The work itself is done in static
 * functions that depend only on their arguments. The roster is fixed at construction, so the
 * selection is the only thing that changes.
 */
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterFilter.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

MarketsPlayMyRosterFilter::MarketsPlayMyRosterFilter(Players roster, LeagueType leagueType, MarketsPlayRoleStyle style,
                                                     RosterOrder order)
    : roster_(std::move(roster)), leagueType_(leagueType), style_(std::move(style)), order_(std::move(order)) {
    // The closure holds a copy of the relay instead of this, and relies on the copy sharing its
    // state with the member. disposeBag_ is the last member declared and so the first destroyed,
    // which ends the subscription before the relays go.
    auto roles = selectedRoles;
    disposeBag_.insert(selectedRole.asObservable().subscribe(
        [roles](const MarketsPlayerRole& role) { roles.accept(toggled(roles.value(), role)); }));
}

rx::Observable<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> MarketsPlayMyRosterFilter::rolesDataSource() const {
    // League type and style are captured by value, so the observable does not refer back to the
    // filter. A behaviour relay replays its current value, so a subscriber gets the unselected
    // chips at once.
    return selectedRoles.asObservable().map(
        [leagueType = leagueType_, style = style_](const std::vector<MarketsPlayerRole>& selected) {
            return roleChips(leagueType, selected, style);
        });
}

rx::Observable<MarketsPlayMyRosterFilter::Players> MarketsPlayMyRosterFilter::dataSource() const {
    // Captures its own copy of the roster and filters from that full list at every change, never
    // from the previous result. Deselecting a role therefore brings its players back.
    return selectedRoles.asObservable().map(
        [roster = roster_, leagueType = leagueType_, order = order_](const std::vector<MarketsPlayerRole>& selected) {
            return filtered(roster, selected, leagueType, order);
        });
}

rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayMyRosterFilter::emptyViewModel() const {
    // Built on dataSource, so it judges the same rows the list shows. Each subscription runs the
    // filter and the sort again for itself.
    return dataSource().map([rosterIsEmpty = roster_.empty()](const Players& rows) {
        return emptyState(rosterIsEmpty, rows.empty());
    });
}

// The initialiser is positional: colours first, then texts, as the struct declares them.
MarketsPlayRoleStyle MarketsPlayRoleStyle::fromRoleTable() { return {marketsRoleColors(), marketsRoleAbbreviations()}; }

std::vector<MarketsPlayerRole> MarketsPlayMyRosterFilter::offeredRoles(LeagueType leagueType) {
    using R = MarketsPlayerRole;
    // The order matters twice: it is the order of the chips and also the sort key in
    // marketsPlayMyRosterSorted, so moving a role here reorders the roster too.
    if (leagueType == LeagueType::velandra) return {R::Por, R::Dc, R::B, R::Dd, R::Ds, R::E, R::M, R::C, R::W, R::T, R::A, R::Pc};
    return {R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};
}

std::vector<MarketsPlayerRole> MarketsPlayMyRosterFilter::toggled(std::vector<MarketsPlayerRole> selected,
                                                                  MarketsPlayerRole role) {
    // With Por and Dc selected, a tap on Por leaves Dc; a second tap gives Dc, Por, because a role
    // that returns goes to the end.
    if (std::find(selected.begin(), selected.end(), role) != selected.end()) std::erase(selected, role);
    else selected.push_back(role);
    return selected;
}

std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>
MarketsPlayMyRosterFilter::roleChips(LeagueType leagueType, const std::vector<MarketsPlayerRole>& selected,
                                     const MarketsPlayRoleStyle& style) {
    std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel> chips;
    for (auto role : offeredRoles(leagueType)) {
        auto text = style.texts.find(role);
        auto color = style.colors.find(role);
        // A role missing from the style still gets its chip, with a dash for text and black for
        // colour, so the number of chips depends on the league type alone.
        chips.push_back(marketsPlayRoleChip(role, text == style.texts.end() ? "-" : text->second,
                                            std::find(selected.begin(), selected.end(), role) != selected.end(),
                                            color == style.colors.end() ? ui::Color::black() : color->second,
                                            assetColor("surface"), assetColor("onSurface")));
    }
    return chips;
}

MarketsPlayMyRosterFilter::Players MarketsPlayMyRosterFilter::filtered(const Players& roster,
                                                                       const std::vector<MarketsPlayerRole>& selected,
                                                                       LeagueType leagueType, const RosterOrder& order) {
    Players kept;
    for (const auto& player : roster) {
        // A player carries roles for both modes, and just the list of the league's mode counts.
        const auto& roles = leagueType == LeagueType::velandra ? player.velandraRoles : player.classicRoles;
        // One shared role is enough: with Dd and Ds selected, a player with Dc and Ds stays, while
        // one with only Dc goes. A player without roles appears only when nothing is selected.
        const bool matches = selected.empty() || std::any_of(roles.begin(), roles.end(), [&](MarketsPlayerRole role) {
                                 return std::find(selected.begin(), selected.end(), role) != selected.end();
                             });
        if (matches) kept.push_back(player);
    }
    // An empty order function is allowed and leaves the players in roster order.
    return order ? order(std::move(kept)) : kept;
}

MarketsPlayEmptyViewModel MarketsPlayMyRosterFilter::emptyState(bool rosterIsEmpty, bool rowsAreEmpty) {
    // Tested first because an empty roster also means empty rows; the other way round, the user
    // would be told that the role has no players when the team has none.
    if (rosterIsEmpty) return {localizedString("markets_play.my_roster.is_empty"), "markets_placeholder_rows", false};
    if (rowsAreEmpty) return {localizedString("markets_play.my_roster.role_is_empty"), "markets_placeholder_search", false};
    return {"", "", true};
}

} // namespace drovo
