/*
 * Writes whole values without decimals and other values in their shortest exact form; the overload
 * for two totals joins two such texts.
 */
#include "Core/Helper/Text/PointsText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace drovo {

std::string pointsText(double value) {
    // The largest double has 309 digits in fixed form, so any whole value fits with its sign.
    char buffer[400];
    if (std::isfinite(value) && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    const auto format = std::fabs(value) < 0.0001 ? std::chars_format::scientific : std::chars_format::fixed;
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

std::string pointsText(double home, double away) { return pointsText(home) + " - " + pointsText(away); }

} // namespace drovo
