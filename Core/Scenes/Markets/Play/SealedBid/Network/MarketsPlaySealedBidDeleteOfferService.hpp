#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// DELETE of an envelope or of a closed movement; the answer is a bare JSON boolean.
using MarketsPlaySealedBidDeleteOfferService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/bid/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
