#pragma once
// The live state the dashboard's cards follow: the server clock's flags and
// countdown once a second on the main thread; nothing while the clock is
// unknown. One timer serves every subscriber.
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

CORE_EXPORT rx::Observable<LiveInfo> dashboardLiveInfo();

} // namespace drovo
