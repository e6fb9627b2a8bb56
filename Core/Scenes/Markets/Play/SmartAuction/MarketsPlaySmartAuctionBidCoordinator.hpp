#pragma once
// The bid flow: a navigation stack of its own, presented over the full
// screen, whose only screen is the create-bid (or raise) screen, with the
// release-promise picker over it. One container per presentation, over a
// snapshot of the market item taken when the flow starts.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayCreateBidViewModel;
class MarketsPlaySmartAuctionRaiseViewModel;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySmartAuctionBidDIContainer {
public:
    MarketsPlaySmartAuctionBidDIContainer(std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlayRepository> playersRepository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlaySmartAuctionItem item);

    // The league type is read now, once.
    std::shared_ptr<MarketsPlayCreateBidViewModel> makeCreateBidViewModel(
        const MarketsPlaySmartAuctionCreatePayload& payload, MarketsPlaySmartAuctionBidRouter router) const;
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> makeRaiseViewModel(
        const MarketsPlaySmartAuctionRaisePayload& payload, MarketsPlaySmartAuctionBidRouter router) const;
    bool isVelandra() const;

    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const MarketsPlaySmartAuctionItem item;
};

class CORE_EXPORT MarketsPlaySmartAuctionBidCoordinator : public ui::Coordinator<MarketsPlaySmartAuctionBidRoute> {
public:
    // The two ways into the flow; each starts on its screen at once.
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> create(
        MarketsPlaySmartAuctionCreatePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> raise(
        MarketsPlaySmartAuctionRaisePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);

    ui::Transition prepareTransition(MarketsPlaySmartAuctionBidRoute route) override;

    const std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> diContainer;

private:
    MarketsPlaySmartAuctionBidCoordinator(MarketsPlaySmartAuctionBidRoute initial,
                                          std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
};

} // namespace drovo
