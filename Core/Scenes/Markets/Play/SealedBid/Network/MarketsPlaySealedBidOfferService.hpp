#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidOfferRequest.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A new or changed envelope; the answer is a bare JSON boolean. The only path ending with "/".
using MarketsPlaySealedBidOfferService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "action/bid/", MarketsPlaySealedBidOfferRequest, bool, "/">;

} // namespace drovo
