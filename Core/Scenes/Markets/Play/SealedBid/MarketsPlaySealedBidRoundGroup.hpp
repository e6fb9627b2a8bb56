#pragma once
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"

namespace drovo {

// A round and its movements, in the records' order.
using MarketsPlaySealedBidRoundGroup = std::pair<MarketsCreateSealedBidRound, std::vector<MarketsPlaySealedBidMovement>>;

} // namespace drovo
