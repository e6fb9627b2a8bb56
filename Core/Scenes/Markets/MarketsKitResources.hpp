#pragma once
// The markets kit's assets: the role colours ("P", "D", "C", "A", "W",
// "MOV"), the under badge's colours, the kind icons and the empty-state
// pictures. Names already registered keep their values.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsKitResources();

// The play hub's layouts (tablet container, rules, roster rules) and the
// colours of its screens not yet in the palette. Called by the markets list's
// resources; calling it again changes nothing.
CORE_EXPORT void registerMarketsPlayResources();

} // namespace drovo
