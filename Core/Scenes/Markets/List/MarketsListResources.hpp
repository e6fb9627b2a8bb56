#pragma once
// The markets list's layouts (screen, split screen, cells) and pictures;
// calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsListResources();

} // namespace drovo
