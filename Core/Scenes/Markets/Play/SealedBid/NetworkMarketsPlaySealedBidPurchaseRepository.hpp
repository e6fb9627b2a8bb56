/*
 * Declares the repository behind the purchase screens of a sealed-bid market, which adds the
 * round's free agents and the team's existing envelope to the general play repository. Free agents
 * join two sources: records of identifiers and flags on one side, stored players on the other.
 * Both queries answer through an observable holding a result, so a failure arrives as a value to
 * be checked.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// A forward declaration is enough to name the type in a return type; code that reads the result
// must include the record's own header.
struct MarketsPlaySealedBidExistingOfferDTO;

class CORE_EXPORT NetworkMarketsPlaySealedBidPurchaseRepository : public RealmMarketsPlayRepository,
                                                                  public MarketsPlaySealedBidPurchaseRepository {
public:
    // The result can be shorter than the round's list, since records with no stored player are
    // skipped: three records with the second one unknown give two agents, the first and the third.
    // Match them by player, never by position.
    rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                          const std::string& marketId,
                                                                                          const std::string& roundId,
                                                                                          bool isVelandra) const override;
    // The round is identified by its end, not by an identifier as for the free agents. The request
    // path takes that moment as UTC digits, so `endDate` must be the round's exact end, whatever
    // the device's zone. A successful result whose `bids` is empty means the team has no envelope
    // on the player.
    rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(const std::string& division,
                                                                                       const std::string& marketId,
                                                                                       std::int64_t playerId,
                                                                                       fnd::Date endDate) const override;
    // The records' stored players in order, through one handle; a record
    // without "id" or without a stored player is skipped.
    static std::vector<MarketsPlaySealedBidFreeAgent> storedFreeAgents(const std::vector<std::pair<std::int64_t, bool>>& records,
                                                                       bool isVelandra);
};

} // namespace drovo
