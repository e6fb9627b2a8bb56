#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidFreeAgentsDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"

namespace drovo {

// A GET of one round's list: division, market, round.
using MarketsPlaySealedBidFreeAgentsService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/freeagency/", std::vector<MarketsPlaySealedBidFreeAgentsDTO>>;

} // namespace drovo
