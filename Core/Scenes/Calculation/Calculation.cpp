/*
 * Entry points for the shell: one starts a CalculationCoordinator on the given stack with the main
 * route, the other puts a new view model into the penalties controller and involves no
 * coordinator.
 */
#include "Core/Scenes/Calculation/Calculation.hpp"

#include "Core/Scenes/Calculation/CalculationCoordinator.hpp"
#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

void openCalculation(const std::shared_ptr<ui::NavigationController>& navigation) {
    std::make_shared<CalculationCoordinator>(navigation)->trigger(CalculationRoute::main);
}

std::shared_ptr<ui::ViewController> makePenaltiesExtraPointsScreen() {
    return std::make_shared<PenaltiesExtraPointsController>(std::make_shared<PenaltiesExtraPointsViewModel>());
}

} // namespace drovo
