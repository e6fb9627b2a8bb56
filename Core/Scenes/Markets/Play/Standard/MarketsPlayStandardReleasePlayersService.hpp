#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasePlayerResponseItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

using MarketsPlayStandardReleasePlayersService =
    MarketsPlayKindRecordSend<marketsStandardPrefix, "action/free/", std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              std::vector<MarketsPlayStandardReleasePlayerResponseItem>>;

} // namespace drovo
