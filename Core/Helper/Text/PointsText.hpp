#pragma once
// A point value as match detail writes it (fantasy points, totals, the
// home-field factor): "%.0f" when whole ("72", "-3"), else the shortest text
// that reads back as the same number ("72.5", "0.0001"), in the exponent
// form below 0.0001 in size ("1e-05").
#include <string>

#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT std::string pointsText(double value);
// Two totals: home, " - ", away.
CORE_EXPORT std::string pointsText(double home, double away);

} // namespace drovo
