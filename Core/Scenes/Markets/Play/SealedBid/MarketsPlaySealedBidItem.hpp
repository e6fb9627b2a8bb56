#pragma once
// A sealed-bid market as the play screens hold it: the market, its pause
// flag, its rounds in the server's order, the offer and release rules, the
// asking team's credits and roster limits. Built from the item record
// (MarketsPlaySealedBidDTO.hpp) by a total conversion; its current round and
// state are read against the server clock at every call.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidState.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlaySealedBidItemDTO;

struct CORE_EXPORT MarketsPlaySealedBidItem : MarketsPlayItem {
    std::vector<MarketsCreateSealedBidRound> rounds;
    std::int64_t remainingCredits = 0;
    MarketsPlayRosterOptions rosterOptions;
    // Never: a sealed-bid market has no automatic bids.
    bool allowsAutoBid = false;
    MarketsStartingBid startingBidType;
    MarketsPromiseFreeAgency releasePromiseType = MarketsPromiseFreeAgency::none;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    // Every team sees the other teams' envelopes.
    bool showSealedBid = false;
    bool allowRepurchaseAfterRelease = false;

    MarketsPlaySealedBidItem() { type = MarketsType::sealedBid; }
    // Never fails: without "mkt" the market fields take their defaults and
    // credits and roster still come from the outer keys.
    explicit MarketsPlaySealedBidItem(const MarketsPlaySealedBidItemDTO& dto);

    // The first round, in the item's order, that started strictly before the
    // clock and ends strictly after it.
    std::optional<MarketsCreateSealedBidRound> currentRound() const;
    // Closed at or after the end (paused or not), then paused, then running
    // while a round is current, else no current round.
    MarketsPlaySealedBidState sealedBidState() const;

    bool operator==(const MarketsPlaySealedBidItem&) const = default;
};

// Whether the round runs at `now` (both ends excluded).
CORE_EXPORT bool marketsPlaySealedBidRoundIsRunning(const MarketsCreateSealedBidRound& round, fnd::Date now);
// The server clock, or the device's while no server time is known.
CORE_EXPORT fnd::Date marketsPlaySealedBidNow();

} // namespace drovo
