/*
 * Declares the call that raises the bid on a running smart auction, as an interface with a network
 * implementation; failures travel inside the Result value the stream delivers.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRaiseRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The raise use cases are typed on this interface, so they take any source that answers the same
// call.
class MarketsPlaySmartAuctionRaiseRepository {
public:
    virtual ~MarketsPlaySmartAuctionRaiseRepository() = default;
    // The auction as the raise left it, or the failure.
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> raise(
        const std::string& division, const std::string& marketId, const MarketsPlaySmartAuctionRaiseRequest& request) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySmartAuctionRaiseRepository : public MarketsPlaySmartAuctionRaiseRepository {
public:
    // The division and the market travel beside the request, so the repository needs no state of
    // its own for them.
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> raise(
        const std::string& division, const std::string& marketId,
        const MarketsPlaySmartAuctionRaiseRequest& request) const override;
};

} // namespace drovo
