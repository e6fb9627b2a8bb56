#pragma once
// The kit's resources, registered at start-up as the application's asset
// catalogue would provide them: the named colours (each with a light and a
// dark variant; the kit resolves them for light), the named images, the Lato
// faces and the layout files of the kit's views. Calling it again changes
// nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerUIKitResources();

} // namespace drovo
