#pragma once
// The data side of bidding on a smart auction: opening an auction on a free
// player (the round it runs in, the opening request) and raising a running
// one, with the players the user may promise for release. Requests run on a
// utility queue and answer on the main queue, one value per subscription.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
struct MarketsPlaySmartAuctionCreateRequest;
struct MarketsPlaySmartAuctionRaiseRequest;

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
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division,
                                                                         const std::string& marketId,
                                                                         MarketsPlayerRole role) const override;
};

class CORE_EXPORT MarketsPlayCreateBidUseCases {
public:
    MarketsPlayCreateBidUseCases(std::shared_ptr<MarketsPlayCreateBidRepository> repository,
                                 std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                 std::shared_ptr<MarketsPlayRepository> playersRepository,
                                 std::shared_ptr<MarketsLeagueRepository> leagueRepository);

    // The round of the player's first role in the league's role system;
    // "Giocatore senza ruolo" (0) at once without a role, nothing sent.
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division,
                                                                         const std::string& marketId,
                                                                         const MarketsPlayGenericFreeAgent& freeAgent,
                                                                         bool isVelandra) const;
    // The roster's stored players in order with their release values; a failed roster gives none.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> getReleasablePlayers() const;
    rx::Observable<fnd::VoidResult> createAuction(const std::string& division, const std::string& marketId,
                                                  const MarketsPlaySmartAuctionCreateRequest& request) const;

    const std::shared_ptr<MarketsPlayCreateBidRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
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
CORE_EXPORT MarketsPlaySmartAuctionCreateRequest marketsPlaySmartAuctionCreateRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& roundId,
    const std::optional<MarketsPlayReleasablePlayer>& release);
CORE_EXPORT MarketsPlaySmartAuctionRaiseRequest marketsPlaySmartAuctionRaiseRequest(
    std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid, const std::string& auctionId,
    const std::optional<MarketsPlayReleasablePlayer>& release);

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

class CORE_EXPORT MarketsPlaySmartAuctionRaiseUseCases {
public:
    MarketsPlaySmartAuctionRaiseUseCases(std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> networkRepository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                         std::shared_ptr<MarketsPlayRosterRepository> rosterRepository);

    // The roster's stored players in order with their release values; a failed roster gives none.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers() const;

    const std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> networkRepository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
};

} // namespace drovo
