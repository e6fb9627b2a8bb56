#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/DefaultMarketsPlayCreateBidRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRoundModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRaiseRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayCreateBidUseCases : public MarketsPlayKindBidUseCasesOf<MarketsPlayCreateBidRepository> {
public:
    using MarketsPlayKindBidUseCasesOf::MarketsPlayKindBidUseCasesOf;

    // The round of the player's first role in the league's role system;
    // "Giocatore senza ruolo" (0) at once without a role, nothing sent.
    rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> getRound(const std::string& division, const std::string& marketId,
                                                                         const MarketsPlayGenericFreeAgent& freeAgent,
                                                                         bool isVelandra) const;
};

// The round a role's auction opens in now, from the market's round endpoint (both the free agents tab and the
// opening ask it).
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionRoundRequest(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role);
// The round of the player's first role in the league's role system from `request`; "Giocatore senza ruolo" (0)
// at once without a role, nothing sent.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> marketsPlaySmartAuctionPlayerRound(
    const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
    const std::function<rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>>(MarketsPlayerRole)>& request);

// The opening: the ceiling (0 for none), the player and the bid, the round,
// and the promise with its release value when a player is chosen.
CORE_EXPORT MarketsPlaySmartAuctionCreateRequest
marketsPlaySmartAuctionCreateRequest(std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid,
                                     const std::string& roundId, const std::optional<MarketsPlayReleasablePlayer>& release);
CORE_EXPORT MarketsPlaySmartAuctionRaiseRequest
marketsPlaySmartAuctionRaiseRequest(std::int64_t playerId, std::int64_t bid, std::optional<std::int64_t> autoBid,
                                    const std::string& auctionId, const std::optional<MarketsPlayReleasablePlayer>& release);

} // namespace drovo
