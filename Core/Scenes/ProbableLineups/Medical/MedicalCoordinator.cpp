#include "Core/Scenes/ProbableLineups/Medical/MedicalCoordinator.hpp"

#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

namespace drovo {

MedicalCoordinator::MedicalCoordinator(std::shared_ptr<MedicalDIContainer> container,
                                       std::shared_ptr<ui::ViewController> root,
                                       std::optional<MedicalRoute> initialRoute)
    : ui::Coordinator<MedicalRoute>(std::move(root), std::move(initialRoute)), diContainer(std::move(container)) {}

ui::Transition MedicalCoordinator::prepareTransition(MedicalRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<FeaturePlaceholderController>("MedicalList"));
}

} // namespace drovo
