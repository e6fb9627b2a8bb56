#pragma once
// The countdown text of the timed market screens: days, hours, minutes and
// seconds abbreviated ("1g 1h"), leading zero units dropped, two units at most.
#include "CoreExport.hpp"
#include "Platform/Foundation/DurationFormatter.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayCountdownHelper {
public:
    MarketsPlayCountdownHelper() = delete;
    // A new formatter at each call; callers handle a negative remaining time.
    static fnd::DurationFormatter makeFormatter();
};

} // namespace drovo
