#pragma once
// The markets kit's assets: the role colours ("P", "D", "C", "A", "W",
// "MOV"), the under badge's colours, the kind icons and the empty-state
// pictures. Names already registered keep their values.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsKitResources();

} // namespace drovo
