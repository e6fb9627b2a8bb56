#pragma once
// The cases the playing markets' routes have in common, written once. A kind's
// route derives from the pieces it uses and adds its own cases beside them;
// `Route` must have a `Kind` enum naming the cases it takes from here.
#include <memory>
#include <optional>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"

namespace drovo {

// The tab bar (main), the rules, leaving, a popup, the roster rules and the
// user's roster with the team's roster.
template <class Route>
struct MarketsPlayRouteCases : TaggedCases<Route> {
    using TaggedCases<Route>::of;
    std::shared_ptr<PopupViewModel> popupModel;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    // Absent where the kind's rules screen reads the options itself.
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    static Route main() { return of(Route::Kind::main); }
    static Route rules() { return of(Route::Kind::rules); }
    static Route pop() { return of(Route::Kind::pop); }
    static Route popup(std::shared_ptr<PopupViewModel> model) {
        // Every kind's popup: the case and its member are this one maker's.
        auto route = of(Route::Kind::popup);
        route.popupModel = std::move(model);
        return route;
    }
    static Route rosterRules(MarketsPlayRosterInfo info, std::optional<MarketsPlayRosterOptions> options = std::nullopt) {
        auto route = of(Route::Kind::rosterRules);
        route.rosterInfo = std::move(info);
        route.rosterOptions = std::move(options);
        return route;
    }
    static Route myRoster(MarketsPlayRosterInfo info, std::optional<MarketsPlayRosterUnderOptions> under) {
        auto route = of(Route::Kind::myRoster);
        route.rosterInfo = std::move(info);
        route.underOptions = std::move(under);
        return route;
    }
};

// A team's or a player's movements, from the page the movements list loaded.
// `Movements` holds that page (an optional or a shared pointer), `ListType`
// says which of the kind's lists it came from.
template <class Route, class Movements, class ListType>
struct MarketsPlayMovementRouteCases {
    using MovementsPage = Movements;
    Movements movements{};
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    ListType listType{};

    static Route teamDetail(Movements page, MarketsTeam team, ListType type) {
        auto route = detail(Route::Kind::teamDetail, std::move(page), type);
        route.team = std::move(team);
        return route;
    }
    static Route playerDetail(Movements page, MarketsPlayer player, ListType type) {
        auto route = detail(Route::Kind::playerDetail, std::move(page), type);
        route.player = std::move(player);
        return route;
    }

private:
    template <class Kind>
    static Route detail(Kind kind, Movements page, ListType type) {
        auto route = TaggedCases<Route>::of(kind);
        route.movements = std::move(page);
        route.listType = type;
        return route;
    }
};

} // namespace drovo
