#pragma once
// The data side of the free agents to auction: which free players may be put
// up for auction now, the round an auction on a player would run in, and the
// team's roster; and the release of players of the user's team. Requests run
// on a utility queue and answer on the main queue, one value per subscription.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySmartAuctionPurchaseRepository {
public:
    virtual ~MarketsPlaySmartAuctionPurchaseRepository() = default;
    // The market's free players in the server's order, those not stored here skipped.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> freeAgents(const std::string& division,
                                                                                             const std::string& marketId,
                                                                                             bool isVelandra) const = 0;
    virtual rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division,
                                                                                 const std::string& marketId,
                                                                                 MarketsPlayerRole role) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySmartAuctionPurchaseRepository : public MarketsPlaySmartAuctionPurchaseRepository {
public:
    // The store is opened once per answer; when it cannot be, the failure is
    // logged and no player is listed.
    rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> freeAgents(const std::string& division,
                                                                                     const std::string& marketId,
                                                                                     bool isVelandra) const override;
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         MarketsPlayerRole role) const override;
    // The identifiers' stored players, in order (the main queue's work).
    static std::vector<MarketsPlayGenericFreeAgent> storedFreeAgents(const std::vector<std::int64_t>& ids, bool isVelandra);
};

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseUseCase {
public:
    // The free agents with a role of a round still open on the server clock
    // (a round ending now is closed); in a Velandra league a player counts as
    // Por or, otherwise, MOV.
    static std::vector<MarketsPlayGenericFreeAgent> auctionableFreeAgents(
        const std::vector<MarketsPlayGenericFreeAgent>& freeAgents, const MarketsPlaySmartAuctionItem& item, bool isVelandra);
    // The round of the player's first role; "Giocatore senza ruolo" (0) without a role, nothing sent.
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         const MarketsPlayGenericFreeAgent& freeAgent,
                                                                         bool isVelandra) const;

    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
};

// Releases players of the user's team in a smart-auction market: each with
// his release value; one success or the failure.
class CORE_EXPORT MarketsPlaySmartAuctionReleasePlayersRepository : public MarketsPlayReleasePlayersRepository {
public:
    rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                   const std::string& division, const std::string& marketId) const override;
};

// The "Apri" tab: the free players on whom the user's team may open an
// auction now (a role called by a round still open); a tap asks the player's
// round (the newest tap wins), then opens the bid flow; a created auction
// shows its popup and reloads the list. Loads only while the market runs and
// the tab is on screen.

// The empty view of a state: why nothing can be opened, no results, or hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlaySmartAuctionPurchaseEmptyViewModel(MarketsPlaySmartAuctionState state,
                                                                                    bool isOtherDivision, bool isListEmpty);

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseViewModel
    : public MarketsPlayBidPurchaseModelOf<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionPurchaseUseCase,
                                           MarketsPlaySmartAuctionState, MarketsPlaySmartAuctionCreateResultRelay> {
public:
    MarketsPlaySmartAuctionPurchaseViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                             std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                             std::shared_ptr<MarketsUserRepository> userRepository,
                                             std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> useCase,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                             ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);

private:
    struct State;
};

} // namespace drovo
