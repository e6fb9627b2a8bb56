#pragma once
// How the player card and the league statistics write their numbers, one
// helper per form.
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

// C's "%g": six significant digits, no trailing zeros (6.0 → "6", 1234567 → "1.23457e+06").
CORE_EXPORT std::string gNumberText(double value);
// Printed with "%.<places>f" and read back (0 when it does not read back):
// the printed form rounds the stored binary value (6.005 → 6).
CORE_EXPORT double roundedToPlaces(double value, int places);
// A fantasy average: two decimals as `roundedToPlaces` gives them, then the
// shortest text that reads back ("6.33", "6.5"), whole values as "%.0f" ("6").
CORE_EXPORT std::string fantasyAverageText(double value);
// The shortest text that reads back, with one decimal at least (3 → "3.0", -1 → "-1.0").
CORE_EXPORT std::string decimalTextWithFraction(double value);
// At most two significant digits, ties to even (1.25 → "1.2", -0.5 → "-0.5",
// 123 → "120"); none for a value that is not a finite number.
CORE_EXPORT std::optional<std::string> twoSignificantDigitsText(double value);

} // namespace drovo
