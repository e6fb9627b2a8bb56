#pragma once
// The trades market's colours and pictures not yet in the palette.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsPlayTradesResources();

} // namespace drovo
