#pragma once
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterOwnerMovementsService.hpp"

namespace drovo {

using MarketsPlayRosterPlayerMovementsService = MarketsPlayRosterOwnerMovementsService<"player/">;

} // namespace drovo
