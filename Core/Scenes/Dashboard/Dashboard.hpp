#pragma once
// The dashboard and the sibling applications, as the shell opens them.
#include <memory>

#include "Core/Scenes/Dashboard/DashboardResources.hpp"
#include "Core/Scenes/Dashboard/SiblingApp.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The home tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeDashboardScreen();

} // namespace drovo
