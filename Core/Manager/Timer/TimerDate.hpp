#pragma once
// A countdown ready for display: the calendar difference from the server's
// now to a target, its short text, the share of a progress ring and the
// colours of labels and rings.
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT TimerDate {
    // Negative once the target has passed.
    std::int64_t day = 0;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::int64_t second = 0;
    // "2g 5h", "3h 0m", "5m 3s", "0s" (minus signs kept).
    std::string description;
    // Degrees of a full ring: 360 from the full scale on, less nearer the target.
    double angle = 0;
    ui::Color color;
    // The line-up screen's companion colour.
    ui::Color setLineupColor;
    bool operator==(const TimerDate&) const = default;

    // The countdown from `remainingSeconds` (target minus now), warning at or
    // under `warningHours`, a full ring from `fullScaleHours` on.
    static TimerDate make(double remainingSeconds, double fullScaleHours, double warningHours);
};

} // namespace drovo
