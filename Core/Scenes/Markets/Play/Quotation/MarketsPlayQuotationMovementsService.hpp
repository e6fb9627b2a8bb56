#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"

namespace drovo {

using MarketsPlayQuotationMovementsService = MarketsPlayKindMovementsServiceOf<marketsQuotationLists>;

} // namespace drovo
