#pragma once
// The item request of this kind ("v1/smartauction/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

class MarketsPlaySmartAuctionItemService
    : public MarketsPlayItemEndpoint<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/smartauction/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
