#pragma once
// Setting the line-up, as the shell and other features open it.
#include <memory>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The administrator's line-up setting for the league's teams.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeSetLineupAdminScreen();

} // namespace drovo
