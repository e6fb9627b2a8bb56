/*
 * Declares the concrete repository that sends and deletes a team's sealed offers. Both operations
 * report only success or failure, so a caller that needs the changed envelope has to get it
 * elsewhere.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// A forward declaration is enough because the request is only taken by reference; code that builds
// one needs the full definition.
struct MarketsPlaySealedBidOfferRequest;

class CORE_EXPORT DefaultMarketsPlaySealedBidOfferRepository : public MarketsPlaySealedBidOfferRepository {
public:
    rx::Observable<fnd::VoidResult> sendOffer(const std::string& division, const std::string& marketId,
                                              const MarketsPlaySealedBidOfferRequest& request) const override;
    // Deletion goes by the envelope's own identifier, not by the player's.
    rx::Observable<fnd::VoidResult> deleteOffer(const std::string& division, const std::string& marketId,
                                                const std::string& bidId) const override;
};

} // namespace drovo
