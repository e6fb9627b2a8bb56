#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySealedBidOfferRequest;

class MarketsPlaySealedBidOfferRepository {
public:
    virtual ~MarketsPlaySealedBidOfferRepository() = default;
    // POST, for a new and for a changed envelope alike.
    virtual rx::Observable<fnd::VoidResult> sendOffer(const std::string& division, const std::string& marketId,
                                                      const MarketsPlaySealedBidOfferRequest& request) const = 0;
    // DELETE; an empty envelope identifier fails at once, nothing sent.
    virtual rx::Observable<fnd::VoidResult> deleteOffer(const std::string& division, const std::string& marketId,
                                                        const std::string& bidId) const = 0;
};

} // namespace drovo
