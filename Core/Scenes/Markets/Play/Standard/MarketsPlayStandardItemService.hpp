#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItemDTO.hpp"

namespace drovo {

// The item request ("v1/standard/action/" + division + "/" + market) and its record.
using MarketsPlayStandardItemService = MarketsPlayKindItemService<"v1/standard/action/", MarketsPlayStandardItemDTO>;

} // namespace drovo
