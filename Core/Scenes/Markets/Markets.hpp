#pragma once
// The markets (list, play and create), as the shell and other features open
// them.
#include <memory>

#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// Pushes the list of the league's markets on the root (a navigation controller).
CORE_EXPORT void openMarkets(const std::shared_ptr<ui::ViewController>& root);
// Pushes the rosters of the league's teams.
CORE_EXPORT void openMarketsRosters(const std::shared_ptr<ui::NavigationController>& navigation);

} // namespace drovo
