#pragma once
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

namespace drovo {

using MarketsPlayQuotationItemPlayerDTO = MarketsPlayKindPlayerValueRecord;

} // namespace drovo
