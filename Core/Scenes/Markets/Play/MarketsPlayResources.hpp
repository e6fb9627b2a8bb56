#pragma once
// The play hub's layouts (tablet container, rules, roster rules) and the
// colours of its screens not yet in the palette. Called by the markets list's
// resources; calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsPlayResources();

} // namespace drovo
