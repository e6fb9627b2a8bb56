#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferRequest.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A new or changed envelope; the answer is a bare JSON boolean. The only path ending with "/".
using MarketsPlaySealedBidOfferService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "action/bid/", MarketsPlaySealedBidOfferRequest, bool, "/">;

} // namespace drovo
