#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidError.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// The bid a screen is about to make on a smart auction (an opening bid on a
// free player, or a raise on a running auction) and the rules every bidding
// screen applies to it: the smallest amount, the credits a bid may use and
// whether an amount or an automatic-bid ceiling is acceptable.
struct CORE_EXPORT MarketsPlayCreateBidModel {
    enum class BidType { auction, envelope };

    // `raise` bids on a running auction whose best bid is `previousBid`
    // (the user's own when `isRaiseOnSelf`); `initial` opens a new one.
    struct Step {
        enum class Kind { raise, initial };
        Kind kind = Kind::initial;
        std::int64_t previousBid = 0;
        bool isRaiseOnSelf = false;

        static Step initial() { return {}; }
        static Step raise(std::int64_t previousBid, bool isRaiseOnSelf) { return {Kind::raise, previousBid, isRaiseOnSelf}; }
        bool isRaise() const { return kind == Kind::raise; }
        bool operator==(const Step&) const = default;
    };

    BidType type = BidType::auction;
    Step step;
    std::optional<MarketsPlayReleasablePlayer> promisedRelease;
    std::optional<std::int64_t> autoBid;
    std::int64_t startingCredits = 0;

    // The opening of a new auction with the team's credits.
    static MarketsPlayCreateBidModel opening(std::int64_t startingCredits);

    // Credits the user's current best bid already holds: the larger of the
    // bid and the automatic ceiling on the user's own best bid, else 0.
    std::int64_t committedCredits() const;
    // The raise minimum: the best bid itself when it is the user's, one more
    // otherwise; 0 when opening.
    std::int64_t raiseMinimumBid() const;
    // The credits a bid may use with `selectedReleaseValue` chosen for the
    // promise (0 when none).
    std::int64_t availableCredits(MarketsPromiseFreeAgency promiseKind, std::int64_t selectedReleaseValue) const;

    bool operator==(const MarketsPlayCreateBidModel&) const = default;
};

// The one credits rule of every bid: with `plus` the promise already made
// frees its value out of the committed credits and the selected release
// adds its own; otherwise the committed credits count whole and a release
// adds nothing.
CORE_EXPORT std::int64_t marketsPlayAvailableCredits(std::int64_t startingCredits, std::int64_t committedCredits,
                                                     std::int64_t promisedReleaseValue, std::int64_t selectedReleaseValue,
                                                     MarketsPromiseFreeAgency promiseKind);

// The smallest opening bid by the market's starting-bid rule: the percentage
// of the quotation, moved one unit in the last place toward zero so an exact
// half rounds down, then rounded half away from zero; at least 1; `free` 1.
CORE_EXPORT std::int64_t marketsPlayMinimumOpeningBid(const MarketsStartingBid& rule, std::int64_t currentQuotation,
                                                      std::int64_t xevQuotation);

// An amount under the minimum, else within or over the credits.
CORE_EXPORT MarketsPlayBidError marketsPlayBidError(std::int64_t bid, std::int64_t minimumBid, std::int64_t availableCredits);
// An automatic-bid ceiling: absent is `noValue`; it must exceed the bid and
// stay within the credits.
CORE_EXPORT MarketsPlayBidError marketsPlayAutoBidError(std::optional<std::int64_t> autoBid, std::int64_t currentBid,
                                                        std::int64_t availableCredits);

} // namespace drovo
