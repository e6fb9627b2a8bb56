#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidFreeAgentsDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"

namespace drovo {

// A GET of one round's list: division, market, round.
using MarketsPlaySealedBidFreeAgentsService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/freeagency/", std::vector<MarketsPlaySealedBidFreeAgentsDTO>>;

} // namespace drovo
