/*
 * Builds the calendar feature's screens and its ranking view behind functions that return base
 * `ui` pointers, so a caller needs forward declarations only and none of the concrete classes.
 * Where a view model is made here, it goes into the controller's constructor. Two of the screens
 * are then set as their model's reference controller, a step that can only follow once both
 * objects exist.
 */
#include "Core/Scenes/Calendar/Calendar.hpp"

#include "Core/Scenes/Calendar/CalendarBattleRoyaleController.hpp"
#include "Core/Scenes/Calendar/CalendarBattleRoyaleViewModel.hpp"
#include "Core/Scenes/Calendar/CalendarController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarViewModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeCalendarScreen() { return std::make_shared<CalendarController>(); }

std::shared_ptr<ui::ViewController> makeCompetitionsScreen() { return std::make_shared<CompetitionsController>(); }

std::shared_ptr<ui::View> makeLastDayRankingLoadingView(const RLM_Sponsor* sponsor, const RLM_Fantasquadre& team,
                                                        const RLM_Competizioni& competition) {
    return LastDayRankingLoadingView::make(sponsor, team, competition);
}

std::shared_ptr<ui::ViewController> makeCompetitionSwitchScreen() {
    return std::make_shared<CompetitionSwitchController>(std::make_shared<CompetitionSwitchViewModel>());
}

std::shared_ptr<ui::ViewController> makeCalendarBattleRoyaleScreen(std::shared_ptr<RLM_Calendario_Incontri> day,
                                                                   std::int64_t teamId,
                                                                   std::shared_ptr<RLM_CompetizioniDettaglio> competition) {
    // The view model expects a stream, so the one competition is wrapped in `just`, which emits it
    // and completes. The day is therefore built once per subscription, and no later competition
    // value reaches this screen.
    auto viewModel = std::make_shared<CalendarBattleRoyaleViewModel>(
        std::move(day), teamId, rx::Observable<std::shared_ptr<RLM_CompetizioniDettaglio>>::just(std::move(competition)));
    auto screen = std::make_shared<CalendarBattleRoyaleController>(viewModel);
    // The model's reference is weak while the screen owns the model, so the pair forms no cycle.
    viewModel->referenceController = screen;
    return screen;
}

std::shared_ptr<ui::ViewController> makeTeamCalendarScreen(const std::shared_ptr<RLM_Fantasquadre>& team) {
    auto model = std::make_shared<TeamCalendarViewModel>(team);
    auto calendar = std::make_shared<TeamCalendarController>(model);
    model->referenceController = calendar;
    return calendar;
}

} // namespace drovo
