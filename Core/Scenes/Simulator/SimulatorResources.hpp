#pragma once
// The simulators' colours, icons and texts (where the application's tables
// have none). The program calls it with the shell's resources.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerSimulatorResources();

} // namespace drovo
