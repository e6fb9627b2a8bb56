#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchasePlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchasePlayerRespnse.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRosterInfoService.hpp"

namespace drovo {

using MarketsPlayStandardPurchaseService =
    MarketsPlayKindRecordSend<marketsStandardPrefix, "action/purchase/", std::vector<MarketsPlayStandardPurchasePlayerRequest>,
                              std::vector<MarketsPlayStandardPurchasePlayerRespnse>>;

} // namespace drovo
