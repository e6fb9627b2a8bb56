#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidItemDTO.hpp"

namespace drovo {

// The item request of this kind ("v1/sealedbid/action/" + division + "/" + market).
using MarketsPlaySealedBidItemService = MarketsPlayKindItemService<"v1/sealedbid/action/", MarketsPlaySealedBidItemDTO>;

} // namespace drovo
