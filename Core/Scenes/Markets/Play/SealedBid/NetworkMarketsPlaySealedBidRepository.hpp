/*
 * Declares the network-backed source of a single sealed-bid market, asked for by division and
 * market identifier and answered through an observable the caller must subscribe to.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT NetworkMarketsPlaySealedBidRepository : public MarketsPlaySealedBidRepository {
public:
    rx::Observable<MarketsPlaySealedBidItem> getItem(const std::string& division, const std::string& marketId) const override;
};

} // namespace drovo
