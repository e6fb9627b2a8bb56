#pragma once
// A running token market as every token screen reads it: the market, the
// asking team's purchases and credits left, the price of one purchase, the
// start of the current matchday (purchasing for it ends then) and the team's
// purchase on that matchday. Built from the item record (MarketsPlayTokenServices.hpp)
// by a total conversion; read against the server clock for the purchase
// state and the hub's state.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayTokenItemDTO;

struct CORE_EXPORT MarketsPlayTokenPurchase {
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
    std::int64_t playerId = 0;
    // Credits spent.
    std::int64_t cost = 0;

    MarketsPlayTokenPurchase() = default;
    MarketsPlayTokenPurchase(std::int64_t teamId, std::int64_t matchDay, std::int64_t playerId, std::int64_t cost)
        : teamId(teamId), matchDay(matchDay), playerId(playerId), cost(cost) {}
    // Missing numbers are 0; the matchday text reads as a signed decimal
    // ("+12" is 12), anything else ("12a", "", "--5", overflow) as 0.
    explicit MarketsPlayTokenPurchase(const MarketsPlayTokenPurchaseItemDTO& dto);
    bool operator==(const MarketsPlayTokenPurchase&) const = default;
};

enum class MarketsPlayTokenHubState { running, paused, matchDayInProgress, closed };

struct CORE_EXPORT MarketsPlayTokenItem : MarketsPlayItem {
    std::int64_t remainingPurchases = 0;
    std::int64_t remainingCredits = 0;
    std::int64_t purchaseCost = 0;
    fnd::Date endMatchDay;
    std::int64_t matchDay = 0;
    std::optional<MarketsPlayTokenPurchase> purchase;

    MarketsPlayTokenItem() { type = MarketsType::token; }
    // Never fails: without "mkt" the market takes "", "-", "#FFFFFF", "A",
    // the token kind, price 0, not paused and now for its dates; a kind
    // number naming none is the token kind; a missing or unreadable date is
    // the device's now; a present "mpuch" is always a purchase.
    explicit MarketsPlayTokenItem(const MarketsPlayTokenItemDTO& dto);

    // Against the server clock (the device's without one): closed when the
    // end is reached, then the matchday in progress when its start is
    // reached, then paused, else running.
    MarketsPlayTokenHubState hubState() const;

    bool operator==(const MarketsPlayTokenItem&) const = default;
};

// Whether the user's team may buy now, and if not why.
enum class MarketsPlayTokenPurchaseState {
    alreadyPurchased,
    noCredits,
    noPurchases,
    noCreditsAndPurchases,
    paused,
    matchDayInProgress,
    closed,
    adminInOtherDivision,
    open
};

// The first rule that holds: an administrator of another division; the end
// reached; the matchday started; paused; already bought; enough credits and
// purchases left; too few credits (with or without purchases left); no
// purchases left. The clock is read afresh for each date rule.
CORE_EXPORT MarketsPlayTokenPurchaseState marketsPlayTokenPurchaseState(const MarketsPlayTokenItem& item,
                                                                        bool isAdminInOtherDivision);

} // namespace drovo
