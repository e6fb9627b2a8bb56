#pragma once
// The calendar and the league's competitions, as the shell and other features
// open them.
#include <memory>

#include "Core/Scenes/Calendar/CalendarResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class View;
class ViewController;
} // namespace ui

namespace drovo {

class RLM_Competizioni;
class RLM_Fantasquadre;
class RLM_Sponsor;

// The calendar tab's root screen.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCalendarScreen();
// The list of the league's competitions.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCompetitionsScreen();
// The loading screen's view of the competition's last calculated day, with the
// sponsor's colours when there is one.
CORE_EXPORT std::shared_ptr<ui::View> makeLastDayRankingLoadingView(const RLM_Sponsor* sponsor, const RLM_Fantasquadre& team,
                                                                    const RLM_Competizioni& competition);

} // namespace drovo
