/*
 * Sets up the formatter that turns a remaining time into countdown text.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayCountdownHelper.hpp"

namespace drovo {

fnd::DurationFormatter MarketsPlayCountdownHelper::makeFormatter() {
    fnd::DurationFormatter formatter;
    using U = fnd::DurationFormatter::Unit;
    formatter.allowedUnits = U::days | U::hours | U::minutes | U::seconds;
    // For 90061 seconds (1 day, 1 hour, 1 minute, 1 second) only the day and the hour are shown.
    formatter.maximumUnitCount = 2;
    return formatter;
}

} // namespace drovo
