#include "Core/Scenes/Shared/Live/LiveInfo.hpp"

#include "Core/Manager/Timer/TimerManager.hpp"

namespace drovo {

std::optional<LiveInfo> LiveInfo::current() {
    // The phase and the countdown from one read of the stored timer and options
    // (the countdown runs to the deadline less the closing margin, as deadlineTimer's).
    const auto& clock = TimerManager::shared();
    auto dates = clock.serverDates();
    if (!dates) return std::nullopt;
    auto timer = clock.timerDate(dates->deployEndDateWithClosing, TimerManager::deadlineFullScaleHours,
                                 TimerManager::deadlineWarningHours);
    if (!timer) return std::nullopt;
    return make(TimerManager::matchdayPhase(*dates), std::move(*timer));
}

} // namespace drovo
