#pragma once
// The matchday's calculation and the penalties, as the shell opens them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// Pushes the calculation of the matchday.
CORE_EXPORT void openCalculation(const std::shared_ptr<ui::NavigationController>& navigation);
// The penalties and extra points of the league's teams.
CORE_EXPORT std::shared_ptr<ui::ViewController> makePenaltiesExtraPointsScreen();

// A new flow on the controller's navigation stack (nothing without one),
// showing the league days.
CORE_EXPORT void showCalculation(ui::ViewController& controller);

} // namespace drovo
