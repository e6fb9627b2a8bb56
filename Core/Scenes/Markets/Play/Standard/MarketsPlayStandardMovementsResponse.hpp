#pragma once
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"

namespace drovo {

// One page of operations and the next page's cursor ("lstid", none on the
// last): each closed purchase or release is kept as the JSON object it
// arrived as, in the quotation market's shape.
using MarketsPlayStandardMovementsResponse = MarketsPlayMovementsPageDTO;

} // namespace drovo
