/*
 * Builds the request for the movements of one team or one player in a market. The kind of owner is
 * a template argument that picks the path segment, while the owner's id is handed to the page
 * service at run time.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionMovementsService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// Team and player lists are distinct types; an owner other than team takes "player/".
template <MarketsPlayKindPageOwner Owner>
class MarketsPlaySmartAuctionOwnerMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    // Released players of a team give "purchases/freeagency/team/". The nullopt fills the cursor's
    // place, so that the owner id lands in the argument after it.
    MarketsPlaySmartAuctionOwnerMovementsService(std::string marketId, std::string division, std::int64_t ownerId,
                                                 MarketsPlaySmartAuctionMovementsListType listType)
        : MarketsPlaySmartAuctionPageService(
              marketsPlaySmartAuctionPrefix.text,
              marketsPlaySmartAuctionListWords(listType, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/"),
              std::move(marketId), std::move(division), std::nullopt, ownerId) {}
};
using MarketsPlaySmartAuctionPlayerMovementsService =
    MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::player>;

} // namespace drovo
