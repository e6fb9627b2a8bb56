/*
 * Declares the data source behind the sealed-bid purchase list: the free players of a round, and
 * the team's envelope on one of them. Both calls return an observable of a result, so a failure
 * can arrive as a value. The two name the round differently: the list takes its id, the envelope
 * lookup its end date.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// A forward declaration is enough for a return type; code that reads the record needs its full
// definition.
struct MarketsPlaySealedBidExistingOfferDTO;

class MarketsPlaySealedBidPurchaseRepository {
public:
    // Virtual because the use case holds the repository through this interface.
    virtual ~MarketsPlaySealedBidPurchaseRepository() = default;
    // The round's free players in the server's order, those not stored here skipped.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySealedBidFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                                  const std::string& marketId,
                                                                                                  const std::string& roundId,
                                                                                                  bool isVelandra) const = 0;
    // The team's envelope on the player in the round ending at `endDate`.
    virtual rx::Observable<fnd::Result<MarketsPlaySealedBidExistingOfferDTO>> getExistingOffer(const std::string& division,
                                                                                               const std::string& marketId,
                                                                                               std::int64_t playerId,
                                                                                               fnd::Date endDate) const = 0;
};

} // namespace drovo
