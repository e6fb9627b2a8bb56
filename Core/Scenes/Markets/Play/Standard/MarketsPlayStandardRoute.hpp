#pragma once
// The destinations of the standard market's screens: the purchase cart over
// the purchase tab's very selection, the release cart over the release tab's,
// a team's or player's movements, a popup, the roster rules and the user's
// roster with the team's roster, the tab bar (main), the rules and leaving.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class PopupViewModel;

// The purchase tab's selection: one record per player (taps toggle by id).
using MarketsPlayStandardSelection = std::unordered_set<MarketsPlayGenericFreeAgent>;
// The release tab's selection: one record per player (taps toggle by id).
using MarketsPlayStandardReleaseSelection = std::unordered_set<MarketsPlayReleasablePlayer>;
// The price or value typed for each player: an entry without value is a field left empty.
using MarketsPlayStandardValues = std::map<std::int64_t, std::optional<std::int64_t>>;

struct MarketsPlayStandardRoute {
    enum class Kind { cart, releaseCart, teamDetail, playerDetail, popup, rosterRules, myRoster, main, rules, pop };
    Kind kind = Kind::main;
    std::optional<rx::BehaviorRelay<MarketsPlayStandardSelection>> cartRelay;
    std::optional<rx::BehaviorRelay<MarketsPlayStandardReleaseSelection>> releaseRelay;
    std::optional<MarketsPlayMovementsResponse> response;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;
    std::shared_ptr<PopupViewModel> popupModel;

    static MarketsPlayStandardRoute main() { return {}; }
    static MarketsPlayStandardRoute rules() { return make(Kind::rules); }
    static MarketsPlayStandardRoute pop() { return make(Kind::pop); }
    static MarketsPlayStandardRoute cart(rx::BehaviorRelay<MarketsPlayStandardSelection> relay) {
        auto r = make(Kind::cart);
        r.cartRelay = std::move(relay);
        return r;
    }
    static MarketsPlayStandardRoute releaseCart(rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> relay) {
        auto r = make(Kind::releaseCart);
        r.releaseRelay = std::move(relay);
        return r;
    }
    static MarketsPlayStandardRoute popup(std::shared_ptr<PopupViewModel> model) {
        auto r = make(Kind::popup);
        r.popupModel = std::move(model);
        return r;
    }
    static MarketsPlayStandardRoute rosterRules(MarketsPlayRosterInfo info, MarketsPlayRosterOptions options) {
        auto r = make(Kind::rosterRules);
        r.rosterInfo = std::move(info);
        r.rosterOptions = std::move(options);
        return r;
    }
    static MarketsPlayStandardRoute myRoster(MarketsPlayRosterInfo info, std::optional<MarketsPlayRosterUnderOptions> under) {
        auto r = make(Kind::myRoster);
        r.rosterInfo = std::move(info);
        r.underOptions = std::move(under);
        return r;
    }
    static MarketsPlayStandardRoute teamDetail(MarketsPlayMovementsResponse response, MarketsTeam team,
                                               MarketsPlayMovementsListType listType) {
        auto r = make(Kind::teamDetail);
        r.response = std::move(response);
        r.team = std::move(team);
        r.listType = listType;
        return r;
    }
    static MarketsPlayStandardRoute playerDetail(MarketsPlayMovementsResponse response, MarketsPlayer player,
                                                 MarketsPlayMovementsListType listType) {
        auto r = make(Kind::playerDetail);
        r.response = std::move(response);
        r.player = std::move(player);
        r.listType = listType;
        return r;
    }

private:
    static MarketsPlayStandardRoute make(Kind kind) {
        MarketsPlayStandardRoute r;
        r.kind = kind;
        return r;
    }
};

} // namespace drovo
