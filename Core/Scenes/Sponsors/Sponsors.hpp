#pragma once
// The sponsors' videos and news, as the shell opens them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The videos tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeVideosScreen();

} // namespace drovo
