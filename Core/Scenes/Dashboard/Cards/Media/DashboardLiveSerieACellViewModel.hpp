#pragma once
// The live Serie A card: a day look from 7:00 to 17:59 on the device's clock,
// a night look otherwise, and the matchday as an Italian ordinal. The
// resting-live card's model: its header title and its go-to-live button.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The hour of `at` on the wall clock of `zone` (the device's by default).
CORE_EXPORT int dashboardLocalHour(const fnd::Date& at, const std::optional<fnd::TimeZone>& zone = std::nullopt);

struct CORE_EXPORT DashboardLiveSerieACellViewModel {
    // Built for the device's current hour.
    explicit DashboardLiveSerieACellViewModel(std::int64_t serieADay);
    DashboardLiveSerieACellViewModel(std::int64_t serieADay, int localHour);

    std::string animationName;
    ui::Color backgroundColor;
    std::string serieADay;
};

} // namespace drovo
