#pragma once
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"

namespace drovo {

// A round and its movements, in the records' order.
using MarketsPlaySealedBidRoundGroup = std::pair<MarketsCreateSealedBidRound, std::vector<MarketsPlaySealedBidMovement>>;

} // namespace drovo
