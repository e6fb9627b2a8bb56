#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidPlayerRequestItem.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Releases players of the user's team; the answer is a bare JSON boolean.
using MarketsPlaySealedBidReleasePlayersService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "purchases/freeagency/",
                              std::vector<MarketsPlaySealedBidPlayerRequestItem>, bool>;

} // namespace drovo
