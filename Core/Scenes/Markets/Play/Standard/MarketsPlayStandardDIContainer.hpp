#pragma once
// The standard market's module: its rules (the market's dates), its container
// (the shared services, the market's repositories and the item relay,
// building every screen anew on each call) and its coordinator over the
// module's routes. `main` pushes the four-tab bar (hub, purchase, release,
// movements), on a tablet inside the tablet container. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"

namespace drovo {

class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlayMovementDetailViewModel;
class MarketsPlayMovementsListNetworkRepository;
class MarketsPlayMovementsListViewModel;
class MarketsPlayRosterRulesViewModel;
class MarketsPlayStandardHubViewModel;
class MarketsPlayStandardMovementDetailNetworkRepository;
class MarketsPlayStandardPurchaseViewModel;
class MarketsPlayStandardReleasablePlayersViewModel;
class MarketsPlayStandardReleaseCartViewModel;

class CORE_EXPORT MarketsPlayStandardDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayStandardItem, MarketsPlayStandardRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayStandardRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlayStandardDIContainer() = default;

    bool isVelandra() const;
    std::shared_ptr<MarketsPlayStandardHubViewModel> makeHubViewModel(Router router) const;
    std::shared_ptr<ui::ViewController> makeHubController(Router router) const;
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> makeFreeAgentsFilterViewModel() const;
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> makePurchaseViewModel(Router router) const;
    // The cart over the purchase tab's selection; its repository is a new one.
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers) const;
    std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> makeReleasablePlayersViewModel(Router router) const;
    // The release cart of the item the relay holds now.
    std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> makeReleaseCartViewModel(
        rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const;
    virtual std::shared_ptr<ui::ViewController> makeReleaseCartController(
        rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const;
    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> makeMovementsRepository(MarketsPlayMovementsListType listType) const;
    std::shared_ptr<MarketsPlayMovementsListViewModel> makeMovementsListViewModel(Router router,
                                                                                MarketsPlayMovementsListType listType) const;
    std::shared_ptr<ui::ViewController> makeMovementsController(Router router) const;
    std::shared_ptr<MarketsPlayStandardMovementDetailNetworkRepository> makeTeamMovementsRepository(
        std::int64_t teamId, MarketsPlayMovementsListType listType) const;
    std::shared_ptr<MarketsPlayMovementDetailViewModel> makeTeamDetailViewModel(const MarketsPlayMovementsResponse& response,
                                                                                const MarketsTeam& team,
                                                                                MarketsPlayMovementsListType listType) const;
    std::shared_ptr<MarketsPlayStandardMovementDetailNetworkRepository> makePlayerMovementsRepository(
        std::int64_t playerId, MarketsPlayMovementsListType listType) const;
    std::shared_ptr<MarketsPlayMovementDetailViewModel> makePlayerDetailViewModel(const MarketsPlayMovementsResponse& response,
                                                                                  const MarketsPlayer& player,
                                                                                  MarketsPlayMovementsListType listType) const;
    std::shared_ptr<MarketsPlayRosterRulesViewModel> makeRosterRulesViewModel(const MarketsPlayRosterInfo& rosterInfo,
                                                                              const MarketsPlayRosterOptions& rosterOptions) const;
    // The rules of the item the relay holds now.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
    // The four tabs, in the tablet container on a tablet.
    std::shared_ptr<ui::ViewController> makeMainController(Router router) const;
};

} // namespace drovo
