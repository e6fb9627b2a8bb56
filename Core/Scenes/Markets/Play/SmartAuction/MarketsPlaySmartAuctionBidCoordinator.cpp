/*
 * Builds the bid flow's view models and drives its screens. An entry point wraps its payload in a
 * route, builds the coordinator around a new navigation controller and starts it. From then on
 * prepareTransition turns a route into a transition, asking the container for a view model and
 * giving it a weak router, through which the screen can send further routes back. The release
 * picker gets no router: its choice returns through the relay its route carries.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidCoordinator.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRaiseViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MarketsPlaySmartAuctionBidDIContainer::MarketsPlaySmartAuctionBidDIContainer(
    std::shared_ptr<MarketsPlaySmartAuctionRepository> repository, std::shared_ptr<MarketsLeagueRepository> leagueRepository,
    std::shared_ptr<MarketsUserRepository> userRepository, std::shared_ptr<MarketsPlayRepository> playersRepository,
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository, MarketsPlaySmartAuctionItem item)
    : repository(std::move(repository)), leagueRepository(std::move(leagueRepository)),
      userRepository(std::move(userRepository)), playersRepository(std::move(playersRepository)),
      rosterRepository(std::move(rosterRepository)), item(std::move(item)) {}

bool MarketsPlaySmartAuctionBidDIContainer::isVelandra() const {
    // A null league repository counts as not velandra instead of being dereferenced. The type is
    // asked for at each call, so the bid screen and a picker opened later each do their own read.
    return leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
}

std::shared_ptr<MarketsPlayCreateBidViewModel> MarketsPlaySmartAuctionBidDIContainer::makeCreateBidViewModel(
    const MarketsPlaySmartAuctionCreatePayload& payload, MarketsPlaySmartAuctionBidRouter router) const {
    // The bid repository is new for each view model, while the roster, players and league
    // repositories are the container's shared ones, so the flow works on the same stored data as
    // the market behind it.
    MarketsPlayCreateBidUseCases useCases(std::make_shared<DefaultMarketsPlayCreateBidRepository>(), rosterRepository,
                                          playersRepository, leagueRepository);
    // The result relay comes from the payload: whoever opened the flow supplied it, and the
    // outcome goes back through it and not through the coordinator.
    return std::make_shared<MarketsPlayCreateBidViewModel>(payload.freeAgent, isVelandra(), payload.bidModel,
                                                           payload.roundModel, item, std::move(useCases),
                                                           payload.resultRelay, std::move(router));
}

std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> MarketsPlaySmartAuctionBidDIContainer::makeRaiseViewModel(
    const MarketsPlaySmartAuctionRaisePayload& payload, MarketsPlaySmartAuctionBidRouter router) const {
    // Unlike the create path, raising also needs the container's own auction repository beside the
    // new network one.
    MarketsPlaySmartAuctionRaiseUseCases useCases(std::make_shared<NetworkMarketsPlaySmartAuctionRaiseRepository>(),
                                                  leagueRepository, repository, rosterRepository);
    return std::make_shared<MarketsPlaySmartAuctionRaiseViewModel>(payload.auction, isVelandra(), payload.rosterInfo, item,
                                                                   std::move(useCases), payload.completionRelay,
                                                                   std::move(router));
}

MarketsPlaySmartAuctionBidCoordinator::MarketsPlaySmartAuctionBidCoordinator(
    MarketsPlaySmartAuctionBidRoute initial, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container)
    : ui::Coordinator<MarketsPlaySmartAuctionBidRoute>(
          [] {
              // The base is initialised before diContainer, so this lambda captures nothing and
              // must not rely on members. The presentation style is set here because it has to be
              // in place before anyone presents the controller.
              auto navigation = std::make_shared<ui::NavigationController>();
              navigation->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
              return navigation;
          }(),
          std::move(initial)),
      diContainer(std::move(container)) {}

std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> MarketsPlaySmartAuctionBidCoordinator::create(
    MarketsPlaySmartAuctionCreatePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container) {
    // The constructor is private, which rules out std::make_shared; a static member can still call
    // new and hand the pointer over at once.
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> coordinator(new MarketsPlaySmartAuctionBidCoordinator(
        MarketsPlaySmartAuctionBidRoute::createBid(std::move(payload)), std::move(container)));
    // Started only once construction is over: inside the base constructor diContainer would not be
    // set yet and a virtual call would not reach this class's prepareTransition.
    coordinator->start();
    // The caller has to keep this pointer while the flow is on screen, since the screens reach the
    // coordinator through a weak router.
    return coordinator;
}

std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> MarketsPlaySmartAuctionBidCoordinator::raise(
    MarketsPlaySmartAuctionRaisePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container) {
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> coordinator(new MarketsPlaySmartAuctionBidCoordinator(
        MarketsPlaySmartAuctionBidRoute::raise(std::move(payload)), std::move(container)));
    coordinator->start();
    return coordinator;
}

// The route is taken by value, so its payload may be moved out below without touching the sender's
// copy.
ui::Transition MarketsPlaySmartAuctionBidCoordinator::prepareTransition(MarketsPlaySmartAuctionBidRoute route) {
    using K = MarketsPlaySmartAuctionBidRoute::Kind;
    switch (route.kind) {
    case K::create: {
        // The payload is dereferenced unchecked: a create route must come from createBid, which
        // fills it, and not from of(Kind::create), which leaves it empty. The raise case relies on
        // its factory in the same way.
        auto model = diContainer->makeCreateBidViewModel(*route.create, weakRouter());
        return ui::Transition::set({std::make_shared<MarketsPlayCreateBidController>(std::move(model))});
    }
    case K::raise: {
        auto model = diContainer->makeRaiseViewModel(*route.raising, weakRouter());
        return ui::Transition::set({std::make_shared<MarketsPlaySmartAuctionRaiseController>(std::move(model))});
    }
    // With no relay the choice would have nowhere to go, so nothing opens. An empty player list is
    // not checked here and still opens the picker.
    case K::addReleasePlayer: {
        // The picker writes its choice into the bid screen's own relay.
        if (!route.selectedPlayerToRelease) return ui::Transition::none();
        auto model = std::make_shared<MarketsPlayReleasePromiseListViewModel>(
            std::move(route.releasablePlayers), *route.selectedPlayerToRelease, diContainer->isVelandra(),
            MarketsType::smartAuction);
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayReleasePromiseListController>(std::move(model)));
    }
    // With no presenter there is nothing to end and the route has no effect. The dismissal is
    // requested directly, so the transition handed back is none in both cases.
    case K::dismiss:
        // The whole flow, picker included: its presenter ends the presentation.
        if (auto presenter = rootViewController()->presentingViewController()) presenter->dismiss(true);
        return ui::Transition::none();
    }
    // Each Kind returns inside the switch; this covers a value outside the enum and gives the
    // function a result on every path.
    return ui::Transition::none();
}

} // namespace drovo
