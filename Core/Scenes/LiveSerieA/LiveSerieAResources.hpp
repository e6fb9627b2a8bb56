#pragma once
// The live Serie A feature's layouts, colours and texts (where the
// application's tables have none). The program calls it with the shell's
// resources.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerLiveSerieAResources();

} // namespace drovo
