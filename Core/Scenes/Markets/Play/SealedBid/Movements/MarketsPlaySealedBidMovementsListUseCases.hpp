#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoundGroup.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDTO;

class CORE_EXPORT MarketsPlaySealedBidMovementsListUseCases {
public:
    // The records grouped by the item's round their "rndid" names (first-appearance order, then by
    // end date, latest first, stably); records naming no round of the item are left out.
    std::vector<MarketsPlaySealedBidRoundGroup> groupedMovements(const std::vector<MarketsPlaySealedBidMovementDTO>& records,
                                                                 const MarketsPlaySealedBidItem& item) const;
    // The first movement of the groups, in order, with that identifier.
    static std::optional<MarketsPlaySealedBidMovement> movement(const std::string& id,
                                                                const std::vector<MarketsPlaySealedBidRoundGroup>& groups);
    // The envelope detail; none without envelope, a round of the item or a stored player.
    std::optional<MarketsPlaySealedBidMovementDetail> movementDetail(const MarketsPlaySealedBidMovementDetailDTO& dto,
                                                                     const MarketsPlaySealedBidItem& item) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayMovementsRouter> router;
};

// The detail of an envelope whose round is among `rounds` (none without the envelope, such a
// round or a stored player). The offers keep the server's order.
CORE_EXPORT std::optional<MarketsPlaySealedBidMovementDetail> makeMovementDetail(
    const MarketsPlaySealedBidMovementDetailDTO& dto, const std::vector<MarketsCreateSealedBidRound>& rounds,
    const MarketsLeagueRepository* league, const MarketsUserRepository* user, const MarketsPlayRepository& players);

} // namespace drovo
