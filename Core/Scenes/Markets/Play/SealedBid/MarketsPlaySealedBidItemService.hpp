#pragma once
// The item request of this kind ("v1/sealedbid/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"

namespace drovo {

using MarketsPlaySealedBidItemDTO = MarketsPlayKindItemRecord<MarketsType::sealedBid>;

class MarketsPlaySealedBidItemService
    : public MarketsPlayItemEndpoint<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/sealedbid/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
