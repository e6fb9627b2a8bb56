#include "Core/Scenes/Calculation/CalculationCoordinator.hpp"

#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

namespace drovo {

CalculationCoordinator::CalculationCoordinator(std::shared_ptr<ui::ViewController> root,
                                               std::optional<CalculationRoute> initialRoute)
    : ui::Coordinator<CalculationRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition CalculationCoordinator::prepareTransition(CalculationRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<FeaturePlaceholderController>("Calculation"));
}

} // namespace drovo
