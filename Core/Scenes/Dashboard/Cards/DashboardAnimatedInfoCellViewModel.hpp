#pragma once
// The information card's model: one situation's animation and title, the
// match-day header (status text, or the live text while the current day is
// live), the calendar footer of a resting team, and the action button: go to
// the live while live, complete the team for an incomplete one. Taps reach
// the dashboard through its relay; copies share the relays.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardActions.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfo.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
enum class AnimationLoopMode;
}

namespace drovo {

class RLM_Calendario_Incontri;
enum class MatchDayStatus;

// "<league day>ª di Lega - <Serie A day>ª di Serie A".
CORE_EXPORT std::string dashboardDayNumbersText(const RLM_Calendario_Incontri& day);

struct CORE_EXPORT DashboardAnimatedInfoCellViewModel {
    DashboardAnimatedInfoCellViewModel(DashboardAnimatedInfo info, const RLM_Calendario_Incontri* calendarDay,
                                       std::optional<MatchDayStatus> dayStatus,
                                       std::optional<rx::PublishRelay<DashboardAnimatedAction>> actionRelay,
                                       std::optional<rx::Observable<LiveInfo>> liveInfo);

    DashboardAnimatedInfo info;
    std::string animationName;
    std::optional<rx::Observable<LiveIndicatorViewModel>> liveIndicatorViewModel;
    std::string title;
    bool headerHidden = true;
    rx::Observable<std::string> headerLeftText;
    std::string headerRightTitle;
    bool showsCalendar = false;
    rx::PublishRelay<rx::Void> showCalendarTapped;
    rx::PublishRelay<rx::Void> actionButtonTapped;
    rx::Observable<ui::Color> actionColor;
    rx::Observable<bool> actionHidden;
    rx::Observable<std::string> actionText;
    ui::AnimationLoopMode loopMode;
    bool isInfoLive = false;
    std::shared_ptr<rx::DisposeBag> disposeBag = std::make_shared<rx::DisposeBag>();
};

} // namespace drovo
