/*
 * Turns an instant into a wall-clock hour and derives the live card's look from it.
 */
#include "Core/Scenes/Dashboard/Cards/Media/DashboardLiveSerieACellViewModel.hpp"

#include <cmath>

namespace drovo {

int dashboardLocalHour(const fnd::Date& at, const std::optional<fnd::TimeZone>& zone) {
    const auto timeZone = zone.value_or(fnd::TimeZone::current());
    const double local = at.timeIntervalSince1970() + timeZone.secondsFromGMT(at);
    // Floor rather than truncation keeps instants before 1970 in range: a local value of -3600
    // gives -3600 + 86400 = 82800, hour 23.
    const double secondsOfDay = local - 86400.0 * std::floor(local / 86400.0);
    return static_cast<int>(secondsOfDay / 3600.0) % 24;
}

DashboardLiveSerieACellViewModel::DashboardLiveSerieACellViewModel(std::int64_t day)
    : DashboardLiveSerieACellViewModel(day, dashboardLocalHour(fnd::Date::now())) {}

DashboardLiveSerieACellViewModel::DashboardLiveSerieACellViewModel(std::int64_t day, int localHour)
    : serieADay(std::to_string(day) + "ª giornata") {
    const bool isDay = localHour >= 7 && localHour <= 17;
    // DashboardLiveSerieACell::configure tests the "_night" suffix to pick its text colour, so the
    // suffix must stay.
    animationName = isDay ? "liveSerieA" : "liveSerieA_night";
    backgroundColor = isDay ? ui::Color(85 / 255.0, 201 / 255.0, 99 / 255.0) : ui::Color(101 / 255.0, 176 / 255.0, 121 / 255.0);
}

} // namespace drovo
