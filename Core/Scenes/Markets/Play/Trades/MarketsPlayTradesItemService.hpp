#pragma once
// The item request of the trades market ("v1/trades/action/" + division + "/"
// + market) and its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"

namespace drovo {

class MarketsPlayTradesItemService
    : public MarketsPlayItemEndpoint<MarketsPlayTradesItemService, MarketsPlayTradesItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/trades/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
