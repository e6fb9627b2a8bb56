#pragma once
// The smart-auction market's module: its container, which holds what the
// whole market shares (league, user, players and roster repositories, the
// market repository, the sponsor use case and the one item relay) and builds
// everything else anew at each call, and its coordinator, which performs the
// market's routes. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySmartAuctionBidDIContainer;

class CORE_EXPORT MarketsPlaySmartAuctionDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlaySmartAuctionRoute>;
    using WeakRouter = ui::WeakRouter<MarketsPlaySmartAuctionRoute>;

    MarketsPlaySmartAuctionDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                       std::shared_ptr<MarketsUserRepository> userRepository,
                                       std::shared_ptr<MarketsPlayRepository> playersRepository,
                                       std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                       const MarketsPlaySmartAuctionItem& item);
    virtual ~MarketsPlaySmartAuctionDIContainer();

    // Over the item current now.
    std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> makeBidContainer() const;
    // A team's or player's ended auctions or released players, the route's page first; it holds the coordinator weakly.
    ui::Transition movementDetail(const MarketsPlaySmartAuctionRoute& route, WeakRouter router) const;
    // The shared screens of this market.
    MarketsPlayKindFlow flow() const;
    // The hub, purchase, release picker, auctions and movements tabs.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;
};

class MarketsPlaySmartAuctionBidCoordinator;

class CORE_EXPORT MarketsPlaySmartAuctionCoordinator
    : public MarketsPlayKindContainerCoordinator<MarketsPlaySmartAuctionRoute, MarketsPlaySmartAuctionDIContainer> {
public:
    using MarketsPlayKindContainerCoordinator::MarketsPlayKindContainerCoordinator;
    ~MarketsPlaySmartAuctionCoordinator() override;

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlaySmartAuctionRoute& route) override;

private:
    // The bid flow on screen: its screens hold it weakly, so its opener keeps it.
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> bidFlow_;
};

class MarketsPlayCreateBidViewModel;
class MarketsPlaySmartAuctionRaiseViewModel;

class CORE_EXPORT MarketsPlaySmartAuctionBidDIContainer {
public:
    // The league type is read now, once.
    std::shared_ptr<MarketsPlayCreateBidViewModel> makeCreateBidViewModel(const MarketsPlaySmartAuctionCreatePayload& payload,
                                                                          MarketsPlaySmartAuctionBidRouter router) const;
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> makeRaiseViewModel(const MarketsPlaySmartAuctionRaisePayload& payload,
                                                                              MarketsPlaySmartAuctionBidRouter router) const;
    bool isVelandra() const;

    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const MarketsPlaySmartAuctionItem item;
    // The asking team, for what the server holds of an opening whose reply never came; none settles nothing.
    const std::shared_ptr<MarketsUserRepository> userRepository = nullptr;
};

// The bid flow: a navigation stack of its own, presented over the full
// screen, whose only screen is the create-bid (or raise) screen, with the
// release-promise picker over it. One container per presentation, over a
// snapshot of the market item taken when the flow starts.
class CORE_EXPORT MarketsPlaySmartAuctionBidCoordinator : public ui::Coordinator<MarketsPlaySmartAuctionBidRoute> {
public:
    // The two ways into the flow; each starts on its screen at once.
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> create(
        MarketsPlaySmartAuctionCreatePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container) {
        return started(MarketsPlaySmartAuctionBidRoute::createBid(std::move(payload)), std::move(container));
    }
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> raise(
        MarketsPlaySmartAuctionRaisePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container) {
        return started(MarketsPlaySmartAuctionBidRoute::raise(std::move(payload)), std::move(container));
    }

    ui::Transition prepareTransition(MarketsPlaySmartAuctionBidRoute route) override;

    const std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> diContainer;

private:
    MarketsPlaySmartAuctionBidCoordinator(MarketsPlaySmartAuctionBidRoute initial,
                                          std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> started(
        MarketsPlaySmartAuctionBidRoute initial, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
};

} // namespace drovo
