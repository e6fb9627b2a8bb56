#pragma once
// The pages of the maker's sibling application that the dashboard footer
// links to, by the number its URL scheme takes. Any other number is no route.
#include <cstdint>
#include <optional>

namespace drovo {

enum class BrindavelloRoute : std::int64_t {
    probables = 1,
    rankingAndReports = 2,
    suggestions = 3,
    quotations = 4,
    statistics = 5,
    medicalRecord = 6,
    disqualified = 7,
    shooters = 8,
    assistAnalysis = 9,
    calendarEuro = 10,
    suggestionsEuro = 11,
    latestFromFields = 12,
    matchDetail = 13,
    calendar = 14,
    euroMatchDetail = 15,
    probablesEuro = 101,
    rankingAndReportsEuro = 102,
    quotationsEuro = 104,
    statisticsEuro = 105,
    notifications = 202,
    regulations = 203,
    termsAndConditions = 204,
    privacy = 205,
};

inline std::int64_t toRaw(BrindavelloRoute route) { return static_cast<std::int64_t>(route); }
inline std::optional<BrindavelloRoute> brindavelloRouteFromRaw(std::int64_t raw) {
    if ((raw >= 1 && raw <= 15) || raw == 101 || raw == 102 || raw == 104 || raw == 105 || (raw >= 202 && raw <= 205))
        return static_cast<BrindavelloRoute>(raw);
    return std::nullopt;
}
inline bool fromRaw(std::int64_t raw, BrindavelloRoute& out) {
    auto route = brindavelloRouteFromRaw(raw);
    if (route) out = *route;
    return route.has_value();
}

} // namespace drovo
