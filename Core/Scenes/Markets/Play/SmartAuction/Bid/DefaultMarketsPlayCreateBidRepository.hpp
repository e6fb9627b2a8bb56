/*
 * Declares how a smart auction is opened and how the round for a player role is fetched, as an
 * interface and its exported default implementation. Both calls are const and hand their outcome
 * back through an observable. Callers that depend on the interface alone can be given another
 * implementation.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRoundModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsPlayCreateBidRepository {
public:
    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~MarketsPlayCreateBidRepository() = default;
    // The answer's auction is dropped: success or the failure.
    virtual rx::Observable<fnd::VoidResult> createAuction(const std::string& division, const std::string& marketId,
                                                          const MarketsPlaySmartAuctionCreateRequest& request) const = 0;
    // Asks for one role at a time; the result holds either the round model or the failure.
    virtual rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division,
                                                                                 const std::string& marketId,
                                                                                 MarketsPlayerRole role) const = 0;
};

class CORE_EXPORT DefaultMarketsPlayCreateBidRepository : public MarketsPlayCreateBidRepository {
public:
    // The signatures, const included, must stay in step with the interface; `override` turns a
    // mismatch into a build error.
    rx::Observable<fnd::VoidResult> createAuction(const std::string& division, const std::string& marketId,
                                                  const MarketsPlaySmartAuctionCreateRequest& request) const override;
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         MarketsPlayerRole role) const override;
};

} // namespace drovo
