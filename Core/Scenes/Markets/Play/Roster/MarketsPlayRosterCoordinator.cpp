#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCoordinator.hpp"

#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

namespace drovo {

MarketsPlayRosterCoordinator::MarketsPlayRosterCoordinator(std::shared_ptr<ui::ViewController> root,
                                                           std::shared_ptr<MarketsPlayRosterDIContainer> container)
    : ui::Coordinator<MarketsPlayRosterRoute>(std::move(root)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayRosterCoordinator::prepareTransition(MarketsPlayRosterRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<FeaturePlaceholderController>("Gestione rose"));
}

} // namespace drovo
