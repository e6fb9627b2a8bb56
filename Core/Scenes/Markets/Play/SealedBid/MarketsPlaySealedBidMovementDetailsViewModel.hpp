/*
 * Adds a constructor and a destructor to the shared opening-detail view model and declares nothing
 * else, so whatever else one team's or player's envelope screen does comes from the base class or
 * from the constructor's body.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidMovementDetailsViewModel : public MarketsPlayKindOpeningDetailViewModel {
public:
    // Takes a response that has already been fetched, so the request for the opening movements
    // must have succeeded before this object is built.
    MarketsPlaySealedBidMovementDetailsViewModel(const MarketsPlayMovementsResponse& response, MarketsPlayMovementDetailType type,
                                                 std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                                 std::shared_ptr<const MarketsUserRepository> userRepository,
                                                 MarketsPlayMovementDetailUseCases useCases, const MarketsPlaySealedBidItem& item,
                                                 ui::WeakRouter<MarketsPlaySealedBidRoute> router);
    ~MarketsPlaySealedBidMovementDetailsViewModel() override;
};

} // namespace drovo
