#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationReleasePlayerRequestItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRosterService.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

using MarketsPlayQuotationFreeAgentsService =
    MarketsPlayKindRecordGet<marketsQuotationPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

// The purchase (POST, "action/purchase/") and the release (PUT,
// "action/free/"), both answered with the market's item record after the change.
template <MarketsCreateKeyText Words>
using MarketsPlayQuotationChangeService =
    MarketsPlayKindRecordSend<marketsQuotationPrefix, Words, std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              MarketsPlayQuotationItemDTO>;

} // namespace drovo
