#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

// The roster endpoint read as the roster market's record (the market's
// roster limits beside the roster), for the release tab and cart.
using MarketsPlayStandardRosterMarketInfoService =
    MarketsPlayKindRecordGet<marketsStandardPrefix, "action/roster/", MarketsPlayRosterMarketInfoDTO>;

} // namespace drovo
