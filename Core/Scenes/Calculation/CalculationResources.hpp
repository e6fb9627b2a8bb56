#pragma once
// The calculation's layouts (cells, headers), icons and Italian texts where
// the application's table has none. The screens register them when they are
// made; registering again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerCalculationResources();

} // namespace drovo
