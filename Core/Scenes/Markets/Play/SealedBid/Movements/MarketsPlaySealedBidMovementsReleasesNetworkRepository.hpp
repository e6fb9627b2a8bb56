#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsNetworkRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

class MarketsPlayMovementDetailService;
struct MarketsPlaySealedBidMovementDTO;

// The released players' list under its own name.
class CORE_EXPORT MarketsPlaySealedBidMovementsReleasesNetworkRepository : public MarketsPlaySealedBidMovementsNetworkRepository {
public:
    MarketsPlaySealedBidMovementsReleasesNetworkRepository(std::string marketId, std::string division)
        : MarketsPlaySealedBidMovementsNetworkRepository(std::move(marketId), std::move(division),
                                                         MarketsPlayMovementsListType::releasedPlayers) {}
};

// One team's or one player's movements, paged from the cursor the shared detail screen sets.
CORE_EXPORT std::shared_ptr<MarketsPlayMovementDetailService> makeMarketsPlaySealedBidSubjectMovementsService(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType);

// The closed envelopes as the shared paging holds them (JSON objects) read back as the kind's records, in
// order; an object that is no envelope is left out.
CORE_EXPORT std::vector<MarketsPlaySealedBidMovementDTO> marketsPlaySealedBidEnvelopes(
    const std::vector<MarketsPlayMovementDTO>& records);

} // namespace drovo
