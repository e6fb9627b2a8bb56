/*
 * Turns the stored team, options and players into finished display values. The constructor does
 * all the work and picks one of two grid builders by league type: one group per role from stored
 * counts, or a single group from the players' first roles. The accessors then only wrap the stored
 * fields, so a change in the database after construction doesn't reach an existing object.
 */
#include "Core/ViewControllers/Popups/RosterCompleteViewModel.hpp"

#include <algorithm>
#include <array>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Ruoli.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {
// Counts of one role: filled by the team and required by the league.
struct RosterRoleCounts {
    PlayerRole role;
    int filled = 0;
    int required = 0;
};

// The divisors are floating point on purpose: 171 / 255 in integers would be 0.
ui::Color rosterGoalkeeperColor() { return ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0); }

std::vector<RosterCompleteSection> classicRosterSections(const std::array<RosterRoleCounts, 4>& counts) {
    std::vector<RosterCompleteSection> sections;
    for (const auto& c : counts) {
        RosterCompleteSection section;
        section.model.role = c.role;
        section.model.playersNumber = c.filled;
        // A requirement of 0 leaves the limit unset instead of storing 0, and the dot colour below
        // tests for that.
        if (c.required != 0) section.model.maxPlayers = c.required;
        // The requirement fixes the number of dots, so 5 filled of 3 required still gives 3.
        // Without a requirement there is one dot per player, and at least one, so the group is
        // never blank.
        const int dots = c.required > 0 ? c.required : std::max(c.filled, 1);
        for (int i = 0; i < dots; ++i) {
            // With 1 filled of 3 required, dot 0 takes the role colour and dots 1 and 2 the pale
            // one. White is left for a role with neither players nor a requirement, which gets a
            // single white dot.
            ui::Color dot = i < c.filled               ? color(c.role)
                            : section.model.maxPlayers ? assetColor("iceBlueTwo")
                                                       : ui::Color::white();
            section.items.push_back({dot});
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// The first role of each player of the user's own roster, goalkeepers first
// (the Velandra order, stable); players whose first role has no rank follow
// in stored order, and players without a role are left out.
std::vector<PlayerRole> velandraRosterFirstRoles() {
    auto own = RLM_Fantasquadre::current();
    if (!own) return {};
    auto idSet = own->playerIds();
    std::vector<std::int64_t> ids(idSet.begin(), idSet.end());
    std::vector<PlayerRole> firstRoles;
    for (const auto& player : RLM_Calciatori::players(ids)) {
        // An entry can be null, so it is skipped before its roles are read.
        if (!player) continue;
        auto roles = player->roles(true);
        if (!roles.empty()) firstRoles.push_back(roles.front());
    }
    const auto& order = velandraOrder();
    auto rank = [&order](PlayerRole role) {
        auto it = order.find(role);
        // A role absent from the map gets the map's size as its rank instead of being dropped.
        return it == order.end() ? static_cast<int>(order.size()) : it->second;
    };
    std::stable_sort(firstRoles.begin(), firstRoles.end(), [&rank](PlayerRole a, PlayerRole b) { return rank(a) < rank(b); });
    return firstRoles;
}

std::vector<RosterCompleteSection> velandraRosterSections(int minimum) {
    auto roles = velandraRosterFirstRoles();
    RosterCompleteSection section;
    // The grid grows past the minimum but never falls below it: minimum 25 with 23 roles gives 23
    // coloured dots and 2 pale ones, while 27 roles give 27 coloured dots. With both at zero the
    // group has no dots.
    const int dots = std::max(minimum, static_cast<int>(roles.size()));
    for (int i = 0; i < dots; ++i) {
        if (i < static_cast<int>(roles.size())) {
            auto role = roles[static_cast<std::size_t>(i)];
            // Either goalkeeper role code counts, so the test holds for both role sets.
            bool goalkeeper = role == PlayerRole::P || role == PlayerRole::Por;
            section.items.push_back({goalkeeper ? rosterGoalkeeperColor() : assetColor("greenAppleTwo")});
        } else {
            section.items.push_back({assetColor("iceBlueTwo")});
        }
    }
    return {section};
}
} // namespace

RosterCompleteViewModel::RosterCompleteViewModel(const std::shared_ptr<RLM_Fantasquadre>& team) {
    const bool complete = team && team->rosa_completa();
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    auto options = RLM_DrovoOpzioni::current();
    auto rosters = options ? options->opzioni_rose() : nullptr;
    const int minimum = rosters ? static_cast<int>(rosters->min_rosa()) : 0;
    const int maximum = rosters ? static_cast<int>(rosters->max_rosa()) : 0;
    auto required = rosters ? rosters->calciatori_ruolo() : nullptr;
    auto filled = team ? team->ruoli() : nullptr;
    // Calls the given getter on the record, or yields 0 when the record is null, so missing team
    // counts or league requirements need no separate branch.
    auto count = [](const auto& record, auto member) { return record ? static_cast<int>(((*record).*member)()) : 0; };

    if (velandra) {
        players_ = velandraRosterSections(minimum);
    } else {
        using Filled = RLM_Fantasquadre_Ruoli;
        using Required = RLM_DrovoOpzioni_OpzioniRose_CalciatoriRuolo;
        // The order of these entries is the order of the groups in the grid.
        players_ = classicRosterSections({{{PlayerRole::P, count(filled, &Filled::p), count(required, &Required::p)},
                                           {PlayerRole::D, count(filled, &Filled::d), count(required, &Required::d)},
                                           {PlayerRole::C, count(filled, &Filled::c), count(required, &Required::c)},
                                           {PlayerRole::A, count(filled, &Filled::a), count(required, &Required::a)}}});
    }
    // A maximum below 1 reads as no limit: minimum 25 and maximum 0 give "Totale: Min 25 - Max ∞".
    rosterConstraints_ = "Totale: Min " + std::to_string(minimum) + " - Max " + (maximum >= 1 ? std::to_string(maximum) : "∞");
    if (velandra) rosterConstraints_ += " (almeno 2 POR)";
    completeIcon_ = ui::Image::named(complete ? "lineup-set" : "roster-incomplete");
    completeDescription_ = localizedString(complete ? "complete_roster" : "incomplete_roster");
    // Equal limits hide the text. Missing options leave both at 0, so they hide it too.
    rosterConstraintsVisible_ = minimum != maximum;
}

// Emits the stored sections once to each subscriber and completes; the other accessors work the
// same way.
rx::Observable<std::vector<RosterCompleteSection>> RosterCompleteViewModel::players() const {
    return rx::Observable<std::vector<RosterCompleteSection>>::just(players_);
}
rx::Observable<std::string> RosterCompleteViewModel::rosterConstraints() const {
    return rx::Observable<std::string>::just(rosterConstraints_);
}
rx::Observable<ui::ImagePtr> RosterCompleteViewModel::completeIcon() const {
    return rx::Observable<ui::ImagePtr>::just(completeIcon_);
}
rx::Observable<std::string> RosterCompleteViewModel::completeDescription() const {
    return rx::Observable<std::string>::just(completeDescription_);
}
rx::Observable<bool> RosterCompleteViewModel::rosterConstraintsVisible() const {
    return rx::Observable<bool>::just(rosterConstraintsVisible_);
}

} // namespace drovo
