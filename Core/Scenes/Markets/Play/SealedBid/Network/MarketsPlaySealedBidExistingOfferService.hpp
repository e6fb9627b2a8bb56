#pragma once
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidExistingOfferDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidPlayerRoundService.hpp"

namespace drovo {

using MarketsPlaySealedBidExistingOfferService =
    MarketsPlaySealedBidPlayerRoundService<"action/open/", MarketsPlaySealedBidExistingOfferDTO>;

} // namespace drovo
