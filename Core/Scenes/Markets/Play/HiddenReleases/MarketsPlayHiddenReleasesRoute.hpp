#pragma once
// The transitions the hidden-releases screens ask for: a team's or a
// player's executed releases, a popup, the roster rules and the user's
// roster with the team's roster, the tab bar (main), leaving, the rules.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"

namespace drovo {

class PopupViewModel;

struct MarketsPlayHiddenReleasesRoute {
    enum class Kind { teamDetail, playerDetail, popup, rosterRules, myRoster, main, pop, rules };
    Kind kind = Kind::main;
    std::optional<MarketsPlayMovementsResponse> response;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements;
    std::shared_ptr<PopupViewModel> popup;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;

    static MarketsPlayHiddenReleasesRoute main() { return {}; }
    static MarketsPlayHiddenReleasesRoute pop() { return make(Kind::pop); }
    static MarketsPlayHiddenReleasesRoute rules() { return make(Kind::rules); }
    static MarketsPlayHiddenReleasesRoute showPopup(std::shared_ptr<PopupViewModel> model) {
        auto r = make(Kind::popup);
        r.popup = std::move(model);
        return r;
    }
    static MarketsPlayHiddenReleasesRoute rosterRules(MarketsPlayRosterInfo info) {
        auto r = make(Kind::rosterRules);
        r.rosterInfo = std::move(info);
        return r;
    }
    static MarketsPlayHiddenReleasesRoute myRoster(MarketsPlayRosterInfo info,
                                                   std::optional<MarketsPlayRosterUnderOptions> under) {
        auto r = make(Kind::myRoster);
        r.rosterInfo = std::move(info);
        r.underOptions = std::move(under);
        return r;
    }
    static MarketsPlayHiddenReleasesRoute teamDetail(MarketsPlayMovementsResponse response, MarketsTeam team,
                                                     MarketsPlayMovementsListType listType) {
        auto r = make(Kind::teamDetail);
        r.response = std::move(response);
        r.team = std::move(team);
        r.listType = listType;
        return r;
    }
    static MarketsPlayHiddenReleasesRoute playerDetail(MarketsPlayMovementsResponse response, MarketsPlayer player,
                                                       MarketsPlayMovementsListType listType) {
        auto r = make(Kind::playerDetail);
        r.response = std::move(response);
        r.player = std::move(player);
        r.listType = listType;
        return r;
    }

private:
    static MarketsPlayHiddenReleasesRoute make(Kind kind) {
        MarketsPlayHiddenReleasesRoute r;
        r.kind = kind;
        return r;
    }
};

} // namespace drovo
