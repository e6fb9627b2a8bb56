#pragma once
// Registers the layouts of the match-detail scene's tabs, header cells, bench
// header, buttons, change-match sheet and opponent-notifications popup, and
// the images and animations they name where the assets lack them.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerMatchDetailSceneResources();

} // namespace drovo
