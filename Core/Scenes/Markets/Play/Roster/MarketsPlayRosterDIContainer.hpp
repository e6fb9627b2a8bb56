#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class DefaultMarketsLeagueRepository;
class DefaultMarketsUserRepository;
class MarketsPlayMovementDetailViewModel;
class MarketsPlayRosterMovementsListViewModel;
class MarketsPlayRosterReleasablePlayersViewModel;
class MarketsPlayRosterTeamsListGetMarketStateUseCase;
class RealmMarketsPlayRepository;
struct MarketsPlayRosterTeamsListUseCases;

class CORE_EXPORT MarketsPlayRosterDIContainer {
public:
    using Router = ui::StrongRouter<MarketsPlayRosterRoute>;
    MarketsPlayRosterDIContainer();
    virtual ~MarketsPlayRosterDIContainer();

    virtual std::shared_ptr<MarketsPlayRosterTeamsListGetMarketStateUseCase> makeMarketStateUseCase() const;
    virtual MarketsPlayRosterTeamsListUseCases makeTeamsListUseCases(Router router) const;
    // One of the two logs (purchases, releases) of the current division, on the module's routes.
    virtual std::shared_ptr<MarketsPlayRosterMovementsListViewModel> makeMovementsList(
        Router router, MarketsPlayMovementsListType listType) const;
    virtual std::shared_ptr<ui::ViewController> makeMovementsContainerController(Router router) const;
    // The route's team's or player's movements in the current division, from the page the list loaded.
    virtual std::shared_ptr<MarketsPlayMovementDetailViewModel> makeMovementDetailViewModel(
        const MarketsPlayMovementsResponse& response, const MarketsPlayMovementDetailType& subject,
        MarketsPlayMovementsListType listType) const;
    virtual std::shared_ptr<ui::ViewController> makeMainController(Router router) const;
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection, std::int64_t teamId) const;
    virtual std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> makeReleasablePlayersViewModel(
        std::int64_t teamId, Router router) const;
    virtual std::shared_ptr<ui::ViewController> makeOperationsController(std::int64_t teamId, Router router) const;
    // Not one of the numbered operations: the coordinator's release cart.
    virtual std::shared_ptr<ui::ViewController> makeReleaseCartController(
        rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection, std::int64_t teamId) const;

    const std::shared_ptr<DefaultMarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<DefaultMarketsUserRepository> userRepository;
    const rx::BehaviorRelay<std::string> selectedDivision;
    const std::shared_ptr<RealmMarketsPlayRepository> playersRepository;
};

} // namespace drovo
