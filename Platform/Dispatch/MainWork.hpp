#pragma once
// How much work the main queue has run: a window that draws only when its
// picture may have changed compares the count between two of its frames
// (views change only on the main queue).
#include <cstdint>

#include "DispatchExport.hpp"

namespace dispatch {

// Main-queue work items begun so far (timer firings and inline syncs
// included), with the real and with the virtual clock.
DISPATCH_EXPORT std::uint64_t mainWorkBegun();
// Whether the calling code runs inside a main-queue work item.
DISPATCH_EXPORT bool insideMainWork();

} // namespace dispatch
