#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlaySealedBidRepository {
public:
    virtual ~MarketsPlaySealedBidRepository() = default;
    // The item once, never completed; a failed request or decoding ends the stream with its error.
    virtual rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division, const std::string& marketId) const = 0;
};

} // namespace drovo
