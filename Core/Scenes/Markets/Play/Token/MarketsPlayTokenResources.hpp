#pragma once
// The token market's colours (the line-up ring's, the matchday's
// information) and images (the line-up reasons, the bench mark, the tab
// icons). Called by the play hub's resources; calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMarketsPlayTokenResources();

} // namespace drovo
