#pragma once
// The switch strip's layouts, images and texts; the formation cell registers
// its own layout and fill with the line-up editor's cells.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerSetLineupSwitchResources();

} // namespace drovo
