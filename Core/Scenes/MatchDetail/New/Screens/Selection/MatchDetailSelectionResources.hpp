#pragma once
// The match selection's layouts (sheet, rows, headers, menu) and its
// placeholder images; called by the scene's resources. Calling it again
// changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMatchDetailSelectionResources();

} // namespace drovo
