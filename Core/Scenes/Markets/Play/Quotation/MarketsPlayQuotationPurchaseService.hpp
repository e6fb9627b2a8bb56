#pragma once
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationFreeAgentsService.hpp"

namespace drovo {

using MarketsPlayQuotationPurchaseService = MarketsPlayQuotationChangeService<"action/purchase/">;

} // namespace drovo
