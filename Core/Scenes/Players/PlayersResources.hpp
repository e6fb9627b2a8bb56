#pragma once
// Registers what the player card and the league statistics need from the
// application's resources where its tables have none: texts, the event and
// menu icons, the probable line-ups palette. Calling it again changes nothing.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerPlayersResources();

} // namespace drovo
