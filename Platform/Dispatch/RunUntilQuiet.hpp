#pragma once
// With the virtual clock: runs what is ready, again and again, until nothing
// new has arrived for `quietSeconds` of real time (work from other threads,
// such as replies from the HTTP client's thread, counts as arrival) while no
// OutsideWork is held, or until `giveUpSeconds` have passed. Time on the virtual clock does not move.
#include "DispatchExport.hpp"

namespace dispatch {

DISPATCH_EXPORT void runUntilQuiet(double quietSeconds, double giveUpSeconds = 30);

} // namespace dispatch
