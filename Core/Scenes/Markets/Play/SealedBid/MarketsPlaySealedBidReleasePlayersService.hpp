#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPlayerRequestItem.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Releases players of the user's team; the answer is a bare JSON boolean.
using MarketsPlaySealedBidReleasePlayersService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "purchases/freeagency/",
                              std::vector<MarketsPlaySealedBidPlayerRequestItem>, bool>;

} // namespace drovo
