#pragma once
// What both bid kinds' items (the smart auction's, the sealed bids') hold
// beside the shared item: the asking team's credits and roster limits, and
// the market's bid rules (the starting bid, the release promise, the two
// release recoveries, the repurchase after a release).
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayKindBidKindItem : MarketsPlayItem {
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    // Never in a sealed-bid market: it has no automatic bids.
    bool allowsAutoBid = false;
    MarketsStartingBid startingBidType;
    MarketsPromiseFreeAgency releasePromiseType = MarketsPromiseFreeAgency::none;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    bool allowRepurchaseAfterRelease = false;

    bool operator==(const MarketsPlayKindBidKindItem&) const = default;
};

// The bid rules of the kind's market record ("iauvs"; "pfree": 2 basic, 3
// plus, else none; "frees", "frews"; "paftw", false when absent).
template <class MarketRecord>
void readMarketsPlayKindBidKindRules(MarketsPlayKindBidKindItem& item, const MarketRecord& market) {
    item.startingBidType = MarketsStartingBid::make(market.iauvs);
    item.releasePromiseType = market.pfree == 2   ? MarketsPromiseFreeAgency::basic
                              : market.pfree == 3 ? MarketsPromiseFreeAgency::plus
                                                  : MarketsPromiseFreeAgency::none;
    item.releasedPlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market.frees);
    item.unavailablePlayersRecoveryValue = MarketsReleasedPlayersRecoveryValue::make(market.frews);
    item.allowRepurchaseAfterRelease = market.paftw.value_or(false);
}

// A bid kind's empty view by its tab's state: the cart's while paused or closed (`closedText`), `idle` while
// no round can be played, else `empty` over an empty list, or hidden.
template <class KindState>
MarketsPlayEmptyViewModel marketsPlayKindBidEmpty(KindState state, MarketsPlayEmptyViewModel idle, bool isOtherDivision,
                                                  const std::string& closedText, bool isListEmpty,
                                                  MarketsPlayEmptyViewModel empty) {
    if (state == KindState::paused || state == KindState::closed)
        return MarketsPlayEmptyViewModel::cart(
            state == KindState::paused ? MarketsPlayGenericState::paused : MarketsPlayGenericState::closed, isOtherDivision,
            closedText);
    if (state != KindState::running) return idle;
    return isListEmpty ? empty : MarketsPlayEmptyViewModel{};
}

} // namespace drovo
