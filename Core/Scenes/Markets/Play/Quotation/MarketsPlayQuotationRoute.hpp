#pragma once
// The destinations of the quotation market's screens: the cart over the
// purchase tab's very selection, a team's or player's movements, the roster
// rules and the user's roster with the team's roster, one team's available
// purchases, a popup, the tab bar (main), the rules, the per-team purchases
// look-up and leaving.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

// The purchase tab's selection: one record per player, in the order of the taps.
using MarketsPlayQuotationSelection = std::vector<MarketsPlayGenericFreeAgent>;

struct MarketsPlayQuotationRoute
    : MarketsPlayRouteCases<MarketsPlayQuotationRoute>,
      MarketsPlayMovementRouteCases<MarketsPlayQuotationRoute, std::optional<MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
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
    std::int64_t teamId = 0;
    std::int64_t numberOfPurchases = 0;

    static MarketsPlayQuotationRoute availablePurchases() { return of(Kind::availablePurchases); }
    static MarketsPlayQuotationRoute cart(rx::BehaviorRelay<MarketsPlayQuotationSelection> relay) {
        return with<Kind::cart, &MarketsPlayQuotationRoute::cartRelay>(std::move(relay));
    }
    static MarketsPlayQuotationRoute availablePurchasesPopup(std::int64_t teamId, std::int64_t numberOfPurchases) {
        auto r = of(Kind::availablePurchasesPopup);
        r.teamId = teamId;
        r.numberOfPurchases = numberOfPurchases;
        return r;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::cart, &MarketsPlayQuotationRoute::cartRelay>>;
};

} // namespace drovo
