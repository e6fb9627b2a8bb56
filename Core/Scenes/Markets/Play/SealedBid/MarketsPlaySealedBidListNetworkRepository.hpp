/*
 * Lets callers read a round's sealed bids through an interface, without depending on how the
 * request is made. A failure arrives as a value inside the Result, so a subscriber handles both
 * outcomes in the same place.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlaySealedBidListNetworkRepository {
public:
    // Virtual, so deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~MarketsPlaySealedBidListNetworkRepository() = default;
    // One value per subscription: the round's envelopes in the server's order, or the failure.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(const std::string& division,
                                                                                            const std::string& marketId,
                                                                                            const std::string& roundId) const = 0;
};

} // namespace drovo
