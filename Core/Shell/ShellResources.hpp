#pragma once
// Registers what the shell's screens are made from: the layout files of the
// bottom menus' cells, the loading cell and the maintenance page, the scene
// "BottomMenu" of "General", and the shell's images. The program calls it at
// start-up after the kit's resources; calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerShellResources();

} // namespace drovo
