#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlaySealedBidDeleteMovementService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
