#pragma once
// The dashboard, as the shell opens it.
#include <memory>

#include "Core/Scenes/Dashboard/DashboardResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The home tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeDashboardScreen();

} // namespace drovo
