/*
 * Splits a duration over the allowed units from largest to smallest, then prints a limited run of
 * them.
 */
#include "Platform/Foundation/DurationFormatter.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace fnd {

std::optional<std::string> DurationFormatter::string(double interval) const {
    if (!std::isfinite(interval) || (allowedUnits & (days | hours | minutes | seconds)) == 0) return std::nullopt;
    const bool negative = interval < 0;
    // Whole seconds, cut toward zero.
    double whole = std::trunc(std::fabs(interval));
    // Keeps the conversion to a 64-bit integer in range.
    if (whole > 9.0e15) return std::nullopt;
    auto remaining = static_cast<std::int64_t>(whole);

    struct Part {
        Unit unit;
        std::int64_t size;
        const std::string* letter;
    };
    const Part parts[] = {
        {days, 86400, &dayUnit}, {hours, 3600, &hourUnit}, {minutes, 60, &minuteUnit}, {seconds, 1, &secondUnit}};
    std::vector<std::pair<std::int64_t, const std::string*>> values;
    for (const auto& part : parts) {
        if (!(allowedUnits & part.unit)) continue;
        values.emplace_back(remaining / part.size, part.letter);
        // A unit that is not allowed is skipped before this step, so its amount passes down:
        // without hours, 90061 s gives 1 day, 61 minutes and 1 second.
        remaining %= part.size;
    }
    std::size_t first = 0;
    while (first + 1 < values.size() && values[first].first == 0) ++first;
    // Testing the whole seconds keeps -0.5 from becoming "-0s".
    std::string out = negative && whole > 0 ? "-" : "";
    // A maximum of zero or less means no limit.
    const int count = maximumUnitCount > 0 ? maximumUnitCount : static_cast<int>(values.size());
    // Inner zeros use up the limit: 86460 s with two units gives "1g 0h".
    for (std::size_t i = first; i < values.size() && static_cast<int>(i - first) < count; ++i) {
        if (i > first) out += " ";
        out += std::to_string(values[i].first) + *values[i].second;
    }
    return out;
}

} // namespace fnd
