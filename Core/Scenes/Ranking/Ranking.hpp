#pragma once
// The standings and the hall of fame, as the shell opens them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The standings tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeRankingScreen();
// The legend of the standings' columns.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeRankingLegendScreen();
// The league's hall of fame.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeHonoursListScreen();

} // namespace drovo
