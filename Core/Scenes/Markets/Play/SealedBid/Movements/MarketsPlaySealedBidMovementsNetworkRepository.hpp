#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// ---- the closed envelopes and the released players

// The closed envelopes (`movements`) or the released players of the market
// on the shared paging base: the records reach the list as JSON objects
// ("eDate" the closing moment; the released players' pages decode as the
// smart auction's), one team's or player's pages as the closed envelopes'.
// Only a closed envelope is cancelled (never without an identifier; only
// `true` succeeds); the released players' deletions and every closed detail
// fail at once, nothing sent.
class CORE_EXPORT MarketsPlaySealedBidMovementsNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    MarketsPlaySealedBidMovementsNetworkRepository(
        std::string marketId, std::string division,
        MarketsPlayMovementsListType listType = MarketsPlayMovementsListType::movements);

    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;

    const MarketsPlayMovementsListType listType;
};

} // namespace drovo
