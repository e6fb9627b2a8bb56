/*
 * Creates the dashboard's root screen, returned as a plain ui::ViewController.
 */
#include "Core/Scenes/Dashboard/Dashboard.hpp"

#include "Core/Scenes/Dashboard/Main/DashboardController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeDashboardScreen() { return std::make_shared<DashboardController>(); }

} // namespace drovo
