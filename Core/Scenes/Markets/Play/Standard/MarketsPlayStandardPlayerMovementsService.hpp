#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

using MarketsPlayStandardPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
