#pragma once
// The calendar and competitions features' layouts, images and texts (where
// the application's table has none), and the competition switch of the tab
// roots' header. The program calls it with the shell's resources.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerCalendarResources();

} // namespace drovo
