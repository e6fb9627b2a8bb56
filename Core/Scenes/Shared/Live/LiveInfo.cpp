#include "Core/Scenes/Shared/Live/LiveInfo.hpp"

#include "Core/Manager/TimerManager.hpp"

namespace drovo {

std::optional<LiveInfo> LiveInfo::current() {
    const auto& clock = TimerManager::shared();
    auto timer = clock.deadlineTimer();
    if (!timer) return std::nullopt;
    return make(clock.matchdayPhase(), std::move(*timer));
}

} // namespace drovo
