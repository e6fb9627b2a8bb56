#pragma once
// The home screen's countdown ring: the share of the ring for a countdown's
// angle, and where the progress stroke ends for that share.
#include "CoreExport.hpp"

namespace drovo {

// 100 for a full turn (360 degrees), else (angle mod 360) / 360 × 100.
CORE_EXPORT double betRingPercentage(double angle);
// 1 at 100, else (percentage mod 100) / 100.
CORE_EXPORT double betRingStrokeEnd(double percentage);

} // namespace drovo
