#pragma once
// The destinations of the quotation market's screens: the cart over the
// purchase tab's very selection, a team's or player's movements, the roster
// rules and the user's roster with the team's roster, one team's available
// purchases, a popup, the tab bar (main), the rules, the per-team purchases
// look-up and leaving.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class PopupViewModel;

// The purchase tab's selection: one record per player, in the order of the taps.
using MarketsPlayQuotationSelection = std::vector<MarketsPlayGenericFreeAgent>;

struct MarketsPlayQuotationRoute {
    enum class Kind {
        cart,
        teamDetail,
        playerDetail,
        rosterRules,
        myRoster,
        availablePurchasesPopup,
        popup,
        main,
        rules,
        availablePurchases,
        pop
    };
    Kind kind = Kind::main;
    std::optional<rx::BehaviorRelay<MarketsPlayQuotationSelection>> cartRelay;
    std::optional<MarketsPlayMovementsResponse> response;
    std::optional<MarketsTeam> team;
    std::optional<MarketsPlayer> player;
    MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements;
    std::optional<MarketsPlayRosterInfo> rosterInfo;
    std::optional<MarketsPlayRosterOptions> rosterOptions;
    std::optional<MarketsPlayRosterUnderOptions> underOptions;
    std::int64_t teamId = 0;
    std::int64_t numberOfPurchases = 0;
    std::shared_ptr<PopupViewModel> popupModel;

    static MarketsPlayQuotationRoute main() { return {}; }
    static MarketsPlayQuotationRoute rules() { return make(Kind::rules); }
    static MarketsPlayQuotationRoute availablePurchases() { return make(Kind::availablePurchases); }
    static MarketsPlayQuotationRoute pop() { return make(Kind::pop); }
    static MarketsPlayQuotationRoute cart(rx::BehaviorRelay<MarketsPlayQuotationSelection> relay) {
        auto r = make(Kind::cart);
        r.cartRelay = std::move(relay);
        return r;
    }
    static MarketsPlayQuotationRoute popup(std::shared_ptr<PopupViewModel> model) {
        auto r = make(Kind::popup);
        r.popupModel = std::move(model);
        return r;
    }
    static MarketsPlayQuotationRoute availablePurchasesPopup(std::int64_t teamId, std::int64_t numberOfPurchases) {
        auto r = make(Kind::availablePurchasesPopup);
        r.teamId = teamId;
        r.numberOfPurchases = numberOfPurchases;
        return r;
    }
    static MarketsPlayQuotationRoute rosterRules(MarketsPlayRosterInfo info, MarketsPlayRosterOptions options) {
        auto r = make(Kind::rosterRules);
        r.rosterInfo = std::move(info);
        r.rosterOptions = std::move(options);
        return r;
    }
    static MarketsPlayQuotationRoute myRoster(MarketsPlayRosterInfo info, std::optional<MarketsPlayRosterUnderOptions> under) {
        auto r = make(Kind::myRoster);
        r.rosterInfo = std::move(info);
        r.underOptions = std::move(under);
        return r;
    }
    static MarketsPlayQuotationRoute teamDetail(MarketsPlayMovementsResponse response, MarketsTeam team,
                                                MarketsPlayMovementsListType listType) {
        auto r = make(Kind::teamDetail);
        r.response = std::move(response);
        r.team = std::move(team);
        r.listType = listType;
        return r;
    }
    static MarketsPlayQuotationRoute playerDetail(MarketsPlayMovementsResponse response, MarketsPlayer player,
                                                  MarketsPlayMovementsListType listType) {
        auto r = make(Kind::playerDetail);
        r.response = std::move(response);
        r.player = std::move(player);
        r.listType = listType;
        return r;
    }

private:
    static MarketsPlayQuotationRoute make(Kind kind) {
        MarketsPlayQuotationRoute r;
        r.kind = kind;
        return r;
    }
};

} // namespace drovo
