/*
 * Declares the concrete source of a round's envelope records, reached by callers through the
 * abstract repository it overrides. Results come back through an observable, not as the return
 * value of a blocking call.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListNetworkRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT DefaultMarketsPlaySealedBidListNetworkRepository : public MarketsPlaySealedBidListNetworkRepository {
public:
    // The class adds no fields, so each call must name the division, market and round itself. A
    // failure travels inside the Result, so subscribers must check it before reading the vector.
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidDTO>>> getSealedBids(const std::string& division,
                                                                                    const std::string& marketId,
                                                                                    const std::string& roundId) const override;
};

} // namespace drovo
