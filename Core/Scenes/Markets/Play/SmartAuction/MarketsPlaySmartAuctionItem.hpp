#pragma once
// A smart-auction market as the play screens hold it: the market, its pause
// flag, its rounds and auction options, the asking team's credits and roster
// limits, and the team's latest auctions. Built from the item record
// (MarketsPlaySmartAuctionDTO.hpp) by a total conversion, and read against
// the server clock for its state.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionItemDTO;

enum class MarketsPlaySmartAuctionState { running, noRemainingRounds, paused, closed };

struct CORE_EXPORT MarketsPlaySmartAuctionItem : MarketsPlayItem {
    std::vector<MarketsPlaySmartAuctionOutcome> auctions;
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    std::vector<MarketsCreateSmartAuctionRound> rounds;
    bool allowsAutoBid = false;
    MarketsStartingBid startingBidType;
    MarketsPromiseFreeAgency releasePromiseType = MarketsPromiseFreeAgency::none;
    bool allowRepurchaseAfterRelease = false;
    // Minutes.
    std::int64_t timeout = 20;
    std::int64_t roundSize = 30;
    std::int64_t auctionsPerRound = 30;
    // Seconds.
    std::int64_t timeshift = 60;
    bool showHighestBidder = false;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    // Always the same value as `startingBidType`.
    MarketsStartingBid startingBid;

    MarketsPlaySmartAuctionItem() { type = MarketsType::smartAuction; }
    // Never fails; without "mkt" every market field takes its default and
    // credits, roster and outcomes still come from the outer keys.
    explicit MarketsPlaySmartAuctionItem(const MarketsPlaySmartAuctionItemDTO& dto);

    // Read anew each time against the server clock (the device's without
    // one): closed when the end is reached (paused or not), then paused,
    // then running while a round ends strictly later, else no rounds left.
    MarketsPlaySmartAuctionState state() const;

    bool operator==(const MarketsPlaySmartAuctionItem&) const = default;
};

} // namespace drovo
