#pragma once
// A sealed-bid market as the play screens hold it: the market, its pause
// flag, its rounds in the server's order, the offer and release rules, the
// asking team's credits and roster limits. Built from the item record
// (MarketsPlaySealedBidServices.hpp) by a total conversion; its current round and
// state are read against the server clock at every call.
//
// Beside it, the values of single sealed offers ("buste"). Envelopes are built from
// their wire records (MarketsPlaySealedBidServices.hpp, .cpp files only) and never fail.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidKindItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidState.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketsPlaySealedBidItemDTO;

struct CORE_EXPORT MarketsPlaySealedBidItem : MarketsPlayKindBidKindItem {
    std::vector<MarketsCreateSealedBidRound> rounds;
    // Every team sees the other teams' envelopes.
    bool showSealedBid = false;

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

// One envelope of the running round.
struct CORE_EXPORT MarketsPlaySealedBid {
    std::string id;
    MarketsPlayer player;
    std::int64_t cost = 0;
    bool isUserTeam = false;
    fnd::Date endDate;
    std::optional<std::int64_t> promiseReleasePlayerId;
    std::optional<std::int64_t> promiseReleaseValue;
    bool operator==(const MarketsPlaySealedBid&) const = default;

    // The record with its stored player: none without "pid" or a stored
    // player; "-" without "id", 1 credit without "cost", now without a
    // readable "eDate" (12 digits).
    static std::optional<MarketsPlaySealedBid> make(const MarketsPlaySealedBidDTO& dto, const MarketsPlayer& player,
                                                    bool isUserTeam);
    // The records in order, those without player left out.
    static std::vector<MarketsPlaySealedBid> list(const std::vector<MarketsPlaySealedBidDTO>& dtos,
                                                  const MarketsPlayRepository& players, bool isUserTeam);
};

// A free player of the round: the shared record and whether the team
// already has an envelope on him.
struct CORE_EXPORT MarketsPlaySealedBidFreeAgent : MarketsPlayGenericFreeAgent {
    bool isAlreadyInBid = false;
    bool operator==(const MarketsPlaySealedBidFreeAgent&) const = default;
};

// What the offer screen makes: a change of the user's envelope of
// `previousBid`, a new envelope, or a new one on a player already in others.
struct CORE_EXPORT MarketsPlaySealedBidOfferStep {
    enum class Kind { user, initial, otherPlayer };
    Kind kind = Kind::initial;
    std::int64_t previousBid = 0;

    static MarketsPlaySealedBidOfferStep user(std::int64_t previousBid) { return {Kind::user, previousBid}; }
    static MarketsPlaySealedBidOfferStep initial() { return {}; }
    static MarketsPlaySealedBidOfferStep otherPlayer() { return {Kind::otherPlayer, 0}; }
    bool isUser() const { return kind == Kind::user; }
    // Two `user` steps are equal by their amounts; the payload of the others is unused.
    bool operator==(const MarketsPlaySealedBidOfferStep& other) const {
        return kind == other.kind && (kind != Kind::user || previousBid == other.previousBid);
    }
};

// The value that opens the offer screen; the screen never changes it.
struct CORE_EXPORT MarketsPlaySealedBidOffer {
    using Step = MarketsPlaySealedBidOfferStep;
    MarketsPlayGenericFreeAgent player;
    MarketsCreateSealedBidRound round;
    Step step;
    std::optional<MarketsPlayReleasablePlayer> promisedRelease;
    std::int64_t startingCredits = 0;
    std::optional<std::string> id;
    bool operator==(const MarketsPlaySealedBidOffer&) const = default;
};

// A new envelope the server accepted: on whom, with the amount sent.
struct MarketsPlaySealedBidOfferSent {
    MarketsPlayGenericFreeAgent freeAgent;
    std::int64_t bid = 0;
    bool operator==(const MarketsPlaySealedBidOfferSent&) const = default;
};

using MarketsPlaySealedBidOfferResultRelay = rx::PublishRelay<fnd::Result<MarketsPlaySealedBidOfferSent>>;

// The promised release of an envelope: only with both the player and the
// value, and the player stored; cost 0.
CORE_EXPORT std::optional<MarketsPlayReleasablePlayer> marketsPlaySealedBidPromisedRelease(std::optional<std::int64_t> playerId,
                                                                                           std::optional<std::int64_t> value,
                                                                                           const MarketsPlayRepository& players);

} // namespace drovo
