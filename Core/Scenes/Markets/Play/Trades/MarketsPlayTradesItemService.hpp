#pragma once
// The item request of this kind ("v1/trades/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"

namespace drovo {

using MarketsPlayTradesItemDTO = MarketsPlayKindItemRecord<MarketsType::trades>;

class MarketsPlayTradesItemService
    : public MarketsPlayItemEndpoint<MarketsPlayTradesItemService, MarketsPlayTradesItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/trades/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
