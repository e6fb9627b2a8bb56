#include "Core/Scenes/MatchDetail/MatchDetailSingleTeamHeaderViewModel.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace drovo {

std::string MatchDetailSingleTeamHeaderViewModel::pointsText(double value) {
    char buffer[64];
    if (std::isfinite(value) && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // The shortest text that reads back as the same number.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

MatchDetailSingleTeamHeaderViewModel MatchDetailSingleTeamHeaderViewModel::withPoints(double value) const {
    auto copy = *this;
    copy.points = pointsText(value);
    return copy;
}

} // namespace drovo
