#pragma once
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"

namespace drovo {

// One tradable player; only "id" is read.
struct MarketsPlayTradesTeamRosterItemDTO : MarketsPlayKindPlayerValueRecord {};

} // namespace drovo
