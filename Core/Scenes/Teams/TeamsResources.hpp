#pragma once
// The teams feature's layouts, pictures and texts (where the application's
// table has none).
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerTeamsResources();

} // namespace drovo
