#pragma once
// The sealed-bid market's module: its container, which holds what the whole
// market shares (league, user, players and roster repositories, the market
// repository, the sponsor use case and the one item relay) and builds
// everything else anew at each call, and its coordinator, which performs the
// market's routes on the shell's navigation stack. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySealedBidRepository;
class SectionSponsorGetSponsorItemUseCase;
class MarketsPlaySealedBidHubViewModel;
class MarketsPlaySealedBidHubController;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySealedBidPurchaseViewModel;
class MarketsPlaySealedBidOfferViewModel;
class MarketsPlayReleasePlayersViewModel;
class MarketsPlaySealedBidListUseCases;
class MarketsPlayRosterRulesViewModel;
class MarketsPlaySealedBidMovementDetailViewModel;
class MarketsPlaySealedBidMovementDetailController;
class MarketsPlaySealedBidMovementsListViewModel;
class MarketsPlayMovementsListNetworkRepository;
class MarketsPlayMovementsListViewModel;
class MarketsPlayMovementsContainerController;
class MarketsPlaySealedBidMovementDetailsViewModel;
struct MarketsPlayMovementsResponse;

class CORE_EXPORT MarketsPlaySealedBidDIContainer {
public:
    using Router = MarketsPlaySealedBidRouter;
    using WeakRouter = ui::WeakRouter<MarketsPlaySealedBidRoute>;

    MarketsPlaySealedBidDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                    std::shared_ptr<MarketsUserRepository> userRepository,
                                    std::shared_ptr<MarketsPlaySealedBidRepository> repository,
                                    std::shared_ptr<MarketsPlayRepository> playersRepository,
                                    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                    const MarketsPlaySealedBidItem& item);
    virtual ~MarketsPlaySealedBidDIContainer();

    std::shared_ptr<MarketsPlaySealedBidHubViewModel> makeHubViewModel(Router router) const;
    std::shared_ptr<MarketsPlaySealedBidHubController> makeHubController(Router router) const;
    // Sortings XEVp, quotation, average mark, games; teams, the league's roles, age and value range.
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> makeFreeAgentsFilterViewModel() const;
    std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> makePurchaseViewModel(Router router) const;
    // Over a copy of the item current now: later reloads do not reach an open offer.
    std::shared_ptr<MarketsPlaySealedBidOfferViewModel> makeOfferViewModel(const MarketsPlaySealedBidOffer& offer,
                                                                           MarketsPlaySealedBidOfferResultRelay resultRelay,
                                                                           Router router) const;
    std::shared_ptr<MarketsPlaySealedBidListUseCases> makeListUseCases() const;
    std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> makeMovementsListViewModel(Router router) const;
    // The closed envelopes first, the released players second.
    std::shared_ptr<MarketsPlayMovementsContainerController> makeMovementsController(Router router) const;
    // Detail screens hold the coordinator weakly.
    std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> makeTeamMovementDetailsViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsTeam& team, MarketsPlayMovementsListType listType,
        WeakRouter router) const;
    std::shared_ptr<MarketsPlaySealedBidMovementDetailsViewModel> makePlayerMovementDetailsViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsPlayer& player, MarketsPlayMovementsListType listType,
        WeakRouter router) const;
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> makeMovementDetailViewModel(
        const MarketsPlaySealedBidMovementDetail& detail) const;
    std::shared_ptr<MarketsPlaySealedBidMovementDetailController> makeMovementDetailController(
        const MarketsPlaySealedBidMovementDetail& detail) const;
    // The shared screens of this market.
    MarketsPlayKindFlow flow() const;
    // The hub, purchase, release picker, envelopes and movements tabs.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const rx::BehaviorRelay<MarketsPlaySealedBidItem> relay;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsPlaySealedBidRepository> repository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

} // namespace drovo
