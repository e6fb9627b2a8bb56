#pragma once
// The rules behind the outputs of the screen that opens a smart auction or
// raises a bid: which amounts block confirming, how the round's end is
// written, and how a failed request that means "the round changed" is recognised.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MarketsPlayCreateBidRoundModel {
    std::string roundId;
    fnd::Date endDate;
    bool operator==(const MarketsPlayCreateBidRoundModel&) const = default;
};

enum class MarketsPlayBidError { noValue, underMinimum, overBudget, none };

class CORE_EXPORT MarketsPlayCreateBidRules {
public:
    MarketsPlayCreateBidRules() = delete;

    // The error code of a failed request that tells the round has changed.
    static constexpr const char* roundChangedCode = "AB033";

    // Under the minimum or over the budget.
    static bool isBlocking(MarketsPlayBidError error);
    // "dd/MM/yyyy - HH:mm" in the device's zone; "" after a stream error.
    static std::string endDateText(const MarketsPlayCreateBidRoundModel& round);
    static rx::Observable<std::string> endDate(const rx::Observable<MarketsPlayCreateBidRoundModel>& round);
    // The user information's "code", else its "responseWrapperErrorIdentifier", else the numeric code.
    static std::string errorCodeText(const fnd::Error& error);
    static bool meansRoundChanged(const fnd::Error& error) { return errorCodeText(error) == roundChangedCode; }
};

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

// The data side of bidding on a smart auction: opening an auction on a free
// player (the round it runs in, the opening request) and raising a running
// one, with the players the user may promise for release. Requests run on a
// utility queue and answer on the main queue, one value per subscription.
class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
template <MarketsCreateKeyText Key>
struct MarketsPlaySmartAuctionBidRequest;
using MarketsPlaySmartAuctionCreateRequest = MarketsPlaySmartAuctionBidRequest<"rndid">;
using MarketsPlaySmartAuctionRaiseRequest = MarketsPlaySmartAuctionBidRequest<"auid">;

class MarketsPlayCreateBidRepository {
public:
    virtual ~MarketsPlayCreateBidRepository() = default;
    // The answer's auction is dropped: success or the failure.
    virtual rx::Observable<fnd::VoidResult> createAuction(const std::string& division, const std::string& marketId,
                                                          const MarketsPlaySmartAuctionCreateRequest& request) const = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division,
                                                                                 const std::string& marketId,
                                                                                 MarketsPlayerRole role) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayCreateBidRepository : public MarketsPlayCreateBidRepository {
public:
    rx::Observable<fnd::VoidResult> createAuction(const std::string& division, const std::string& marketId,
                                                  const MarketsPlaySmartAuctionCreateRequest& request) const override;
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         MarketsPlayerRole role) const override;
};

class CORE_EXPORT MarketsPlayCreateBidUseCases : public MarketsPlayKindBidUseCasesOf<MarketsPlayCreateBidRepository> {
public:
    using MarketsPlayKindBidUseCasesOf::MarketsPlayKindBidUseCasesOf;

    // The round of the player's first role in the league's role system;
    // "Giocatore senza ruolo" (0) at once without a role, nothing sent.
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         const MarketsPlayGenericFreeAgent& freeAgent,
                                                                         bool isVelandra) const;
};

// The round a role's auction opens in now, from the market's round endpoint (both the free agents tab and the
// opening ask it).
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionRoundRequest(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role);
// The round of the player's first role in the league's role system from `request`; "Giocatore senza ruolo" (0)
// at once without a role, nothing sent.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionPlayerRound(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
    const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>(MarketsPlayerRole)>& request);

// The opening: the ceiling (0 for none), the player and the bid, the round,
// and the promise with its release value when a player is chosen.
CORE_EXPORT MarketsPlaySmartAuctionCreateRequest
marketsPlaySmartAuctionCreateRequest(std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid,
                                     const std::string& roundId, const std::optional<MarketsPlayReleasablePlayer>& release);
CORE_EXPORT MarketsPlaySmartAuctionRaiseRequest
marketsPlaySmartAuctionRaiseRequest(std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid,
                                    const std::string& auctionId, const std::optional<MarketsPlayReleasablePlayer>& release);

enum class MarketsPlaySmartAuctionRaiseCompleteReason { done, auctionEnded };

class MarketsPlaySmartAuctionRaiseRepository {
public:
    virtual ~MarketsPlaySmartAuctionRaiseRepository() = default;
    // The auction as the raise left it, or the failure.
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> raise(
        const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionRaiseRequest& request) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySmartAuctionRaiseRepository : public MarketsPlaySmartAuctionRaiseRepository {
public:
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> raise(
        const std::string& division, const std::string& marketId,
        const MarketsPlaySmartAuctionRaiseRequest& request) const override;
};

class CORE_EXPORT MarketsPlaySmartAuctionRaiseUseCases
    : public MarketsPlayKindBidUseCasesOf<MarketsPlaySmartAuctionRaiseRepository> {
public:
    MarketsPlaySmartAuctionRaiseUseCases(std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> networkRepository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsPlaySmartAuctionRepository> auctionRepository,
                                         std::shared_ptr<MarketsPlayRosterRepository> rosterRepository);

    // The market's running auctions and its stored players (the releasable players' too).
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> auctionRepository;
};

} // namespace drovo
