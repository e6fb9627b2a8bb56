#include "Core/Scenes/Calendar/Calendar.hpp"

#include "Core/Scenes/Calendar/CalendarController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeCalendarScreen() { return std::make_shared<CalendarController>(); }

std::shared_ptr<ui::ViewController> makeCompetitionsScreen() { return std::make_shared<CompetitionsController>(); }

std::shared_ptr<ui::View> makeLastDayRankingLoadingView(const RLM_Sponsor* sponsor, const RLM_Fantasquadre& team,
                                                        const RLM_Competizioni& competition) {
    return LastDayRankingLoadingView::make(sponsor, team, competition);
}

} // namespace drovo
