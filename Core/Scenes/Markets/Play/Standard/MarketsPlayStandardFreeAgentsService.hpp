#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

using MarketsPlayStandardFreeAgentsService =
    MarketsPlayKindRecordGet<marketsStandardPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

} // namespace drovo
