#pragma once
// The switch strip's layouts (its formation cell's too), images and texts.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerSetLineupSwitchResources();

} // namespace drovo
