#pragma once
// With the virtual clock: runs what is ready, again and again, until nothing
// new has arrived for `quietSeconds` of real time (work from other threads,
// such as replies from the HTTP client's thread, counts as arrival) while no
// OutsideWork is held, or until `giveUpSeconds` have passed. Time on the virtual clock does not move.
#include "DispatchExport.hpp"

namespace dispatch {

DISPATCH_EXPORT void runUntilQuiet(double quietSeconds, double giveUpSeconds = 30);

// With the virtual clock: lets `seconds` pass on it as a person waiting would
// see them, in real time that follows the work rather than the seconds. With
// nothing under way the clock goes straight to the next deadline (at least
// `step` at a time, each stretch's items run in deadline order); while
// OutsideWork is held the clock keeps pace with real time, so a reply that
// takes ten real seconds lands ten seconds later on the clock too, and the
// wait never holds on for it. The clock ends `seconds` later.
DISPATCH_EXPORT void passVirtualTime(double seconds, double step = 0.25);

} // namespace dispatch
