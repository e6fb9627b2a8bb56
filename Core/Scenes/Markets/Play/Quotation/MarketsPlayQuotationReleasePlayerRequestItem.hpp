#pragma once
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

namespace drovo {

// One element of a purchase or a release: the player and his value.
using MarketsPlayQuotationReleasePlayerRequestItem = MarketsPlayKindPlayerValue;

} // namespace drovo
