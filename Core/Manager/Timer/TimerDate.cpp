/*
 * Turns a number of seconds into the parts, text, colours and ring angle of a countdown. The parts
 * come from whole seconds, while colour and angle use the unrounded input.
 */
#include "Core/Manager/Timer/TimerDate.hpp"

#include <cmath>
#include <limits>

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

namespace {

// Shows the largest unit that is not zero and the one below it: 7,384 seconds give "2h 3m", and
// -3,725 give "-1h -2m".
std::string timerDateText(std::int64_t day, std::int64_t hour, std::int64_t minute, std::int64_t second) {
    auto pair = [](std::int64_t a, const char* unitA, std::int64_t b, const char* unitB) {
        return std::to_string(a) + unitA + " " + std::to_string(b) + unitB;
    };
    if (day != 0) return pair(day, "g", hour, "h");
    if (hour != 0) return pair(hour, "h", minute, "m");
    if (minute != 0) return pair(minute, "m", second, "s");
    return std::to_string(second) + "s";
}

} // namespace

TimerDate TimerDate::make(double remainingSeconds, double fullScaleHours, double warningHours) {
    TimerDate timer;
    // Whole seconds toward zero, as the calendar's difference counts them
    // (in UTC a day is always 86,400 seconds).
    double whole = std::trunc(remainingSeconds);
    // Half the range, because the full maximum rounds up as a double to a value that no longer
    // fits the integer cast below.
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    if (whole > limit) whole = limit;
    if (whole < -limit) whole = -limit;
    auto total = static_cast<std::int64_t>(whole);
    timer.day = total / 86'400;
    timer.hour = total % 86'400 / 3'600;
    timer.minute = total % 3'600 / 60;
    timer.second = total % 60;
    timer.description = timerDateText(timer.day, timer.hour, timer.minute, timer.second);

    if (remainingSeconds > warningHours * 3'600) {
        timer.color = ui::Color(0 / 255.0, 170 / 255.0, 229 / 255.0);
        timer.setLineupColor = assetColor("onPrimary").withAlpha(0.3);
    } else {
        timer.color = ui::Color(240 / 255.0, 71 / 255.0, 71 / 255.0);
        timer.setLineupColor = assetColor("error");
    }
    const double fullScale = fullScaleHours * 3'600;
    // 18 hours left of a 36-hour scale give 180 degrees; a passed target gives a negative angle.
    timer.angle = remainingSeconds <= fullScale ? remainingSeconds / fullScale * 360 : 360;
    return timer;
}

} // namespace drovo
