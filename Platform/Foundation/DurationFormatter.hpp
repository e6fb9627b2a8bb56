#pragma once
// A duration written in abbreviated units, the platform's date-components
// formatter as the application configures it: a number and a short unit
// letter per unit ("1g 1h" for 90061 s in Italian), leading zero units
// dropped, at most `maximumUnitCount` units, smaller units cut off (never
// rounded up).
#include <optional>
#include <string>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT DurationFormatter {
public:
    enum Unit : unsigned { days = 1, hours = 2, minutes = 4, seconds = 8 };

    // Days, hours, minutes and seconds; two units at most.
    DurationFormatter() = default;

    unsigned allowedUnits = days | hours | minutes | seconds;
    int maximumUnitCount = 2;
    // The letters of the Italian abbreviated style.
    std::string dayUnit = "g";
    std::string hourUnit = "h";
    std::string minuteUnit = "m";
    std::string secondUnit = "s";

    // None for a value that is not finite or no allowed unit; a negative
    // interval is written with a leading "-". Zero is "0" and the smallest
    // allowed unit.
    std::optional<std::string> string(double interval) const;
};

} // namespace fnd
