#pragma once
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

namespace drovo {

// One page of movements and the next page's cursor.
using MarketsPlayQuotationMovementsResponse = MarketsPlayMovementsPageDTO;

} // namespace drovo
