#pragma once
// The dashboard's layouts (cards, headers' screens, the footer sheet, the
// won-match, shirt popup and share screens), its pictures (the footer icons,
// the flags strip painted in the team's colours, the share watermark) and its
// texts where the application's table has none. The program calls it with the
// shell's resources.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerDashboardResources();

} // namespace drovo
