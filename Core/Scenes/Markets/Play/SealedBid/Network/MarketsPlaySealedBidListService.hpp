#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"

namespace drovo {

using MarketsPlaySealedBidListService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/open/", std::vector<MarketsPlaySealedBidDTO>>;

} // namespace drovo
