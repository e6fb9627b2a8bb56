#pragma once
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"

namespace drovo {

// One player of a purchase and the price typed for him; one bought player and
// the price recorded; one released player and the credits recorded.
using MarketsPlayStandardPurchasePlayerRequest = MarketsPlayKindPlayerValue;

} // namespace drovo
