#pragma once
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidExistingOfferDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPlayerRoundService.hpp"

namespace drovo {

using MarketsPlaySealedBidExistingOfferService =
    MarketsPlaySealedBidPlayerRoundService<"action/open/", MarketsPlaySealedBidExistingOfferDTO>;

} // namespace drovo
