#pragma once
// The team card of the user's fantasy match on one league matchday: the
// team, the matchday's numbers, the live state and countdown while it runs,
// the result once calculated, and the buttons to the line-up, the live match,
// the calculation and the footer sheets. Also the result texts of a match as
// the current competition's format writes them (shared with the calendar).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "Core/Scenes/Dashboard/DashboardFooterAction.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_Fantasquadre;
enum class MatchDayStatus;

struct CORE_EXPORT DashboardTeamCellViewModel {
    struct CalendarMatchData {
        std::shared_ptr<const RLM_Calendario_Incontri> calendar;
        std::int64_t currentDay = 0;
        MatchDayStatus dayStatus{};
        std::shared_ptr<const RLM_Calendario_Incontri_Incontri> match;
        std::shared_ptr<const RLM_Fantasquadre> team;
    };

    DashboardTeamCellViewModel(const CalendarMatchData& data, const rx::Observable<LiveInfo>& liveInfo,
                               rx::PublishRelay<DashboardPrimaryAction> actionRelay,
                               rx::PublishRelay<DashboardFooterAction> footerRelay);
    virtual ~DashboardTeamCellViewModel();

    rx::PublishRelay<rx::Void> actionButtonTapped;
    rx::Observable<ui::Color> actionColor;
    bool actionHidden = true;
    rx::Observable<std::string> actionText;
    std::string footerActionText;
    rx::Observable<bool> footerActionHidden;
    rx::PublishRelay<rx::Void> footerButtonTapped;
    rx::Observable<std::string> headerLeftText;
    std::string headerRightText;
    std::string id;
    bool isCalculatorHidden = true;
    rx::Observable<LiveIndicatorViewModel> liveIndicatorViewModel;
    std::string points;
    bool pointsHidden = false;
    ui::Color pointsColor;
    std::string postResultText;
    bool resultContainerHidden = true;
    ui::Color resultContainerColor;
    ui::Color resultTextColor;
    std::string resultText;
    ShirtLogoViewModel shirtLogoViewModel;
    std::string taskDescription;
    bool taskHidden = true;
    std::string teamName;
    rx::Observable<ui::Color> timerColor;
    rx::Observable<bool> timerHidden;
    rx::Observable<std::string> timerText;
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();

protected:
    // For a card that fills only its own fields.
    DashboardTeamCellViewModel() = default;
};

} // namespace drovo
