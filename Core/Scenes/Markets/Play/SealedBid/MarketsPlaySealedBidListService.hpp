#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"

namespace drovo {

using MarketsPlaySealedBidListService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/open/", std::vector<MarketsPlaySealedBidDTO>>;

} // namespace drovo
