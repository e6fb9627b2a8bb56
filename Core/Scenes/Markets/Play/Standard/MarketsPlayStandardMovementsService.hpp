#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

using MarketsPlayStandardMovementsService = MarketsPlayKindMovementsServiceOf<marketsStandardLists>;

} // namespace drovo
