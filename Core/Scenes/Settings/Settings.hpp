#pragma once
// The settings, as the shell opens them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The settings' root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeSettingsScreen();

} // namespace drovo
