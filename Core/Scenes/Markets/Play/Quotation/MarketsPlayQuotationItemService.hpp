#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemDTO.hpp"

namespace drovo {

// The item request ("v1/playerquotation/action/" + division + "/" + market) and its record.
using MarketsPlayQuotationItemService = MarketsPlayKindItemService<"v1/playerquotation/action/", MarketsPlayQuotationItemDTO>;

} // namespace drovo
