#pragma once
// The server clock as a stream: the server's now at once, then every second,
// delivered on the main thread. Nothing is sent while the server time is
// unknown. One timer serves every subscriber while any is subscribed; a
// subscriber after the last has gone starts a new one. Past dates are not
// replayed.
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

CORE_EXPORT rx::Observable<fnd::Date> serverClockTicker();

} // namespace drovo
