#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"

namespace drovo {

using MarketsPlayQuotationPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsQuotationLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
