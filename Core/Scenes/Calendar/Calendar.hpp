#pragma once
// The calendar and the league's competitions, as the shell and other features
// open them.
#include <cstdint>
#include <memory>

#include "Core/Scenes/Calendar/CalendarResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class View;
class ViewController;
} // namespace ui

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_CompetizioniDettaglio;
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

// The switch between the league's competitions.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCompetitionSwitchScreen();
// A battle royale's day for the team, with the competition's detail.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeCalendarBattleRoyaleScreen(
    std::shared_ptr<RLM_Calendario_Incontri> day, std::int64_t teamId, std::shared_ptr<RLM_CompetizioniDettaglio> competition);
// The calendar page of a team's detail, over the stored team.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeTeamCalendarScreen(const std::shared_ptr<RLM_Fantasquadre>& team);

} // namespace drovo
