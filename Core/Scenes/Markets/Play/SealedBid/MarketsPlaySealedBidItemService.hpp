#pragma once
// The item request of this kind ("v1/sealedbid/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDTO.hpp"

namespace drovo {

class MarketsPlaySealedBidItemService
    : public MarketsPlayItemEndpoint<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/sealedbid/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

} // namespace drovo
