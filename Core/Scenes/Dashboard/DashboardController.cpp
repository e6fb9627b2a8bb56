/*
 * Gives the base class the controller's name and loads a placeholder view under the same name.
 */
#include "Core/Scenes/Dashboard/DashboardController.hpp"

namespace drovo {

DashboardController::DashboardController() : MainBaseController(ClassName(typeName)) {}

DashboardController::~DashboardController() = default;

void DashboardController::loadView() { loadPlaceholderView(typeName); }

} // namespace drovo
