/*
 * Sets up the page service for the smart-auction movements of one owner, a team or a player,
 * chosen at compile time. The class adds no state: its constructor only turns its arguments into
 * those of MarketsPlaySmartAuctionPageService.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// Owner is compared with team alone, so a value other than team takes the "player/" branch.
template <MarketsPlayKindPageOwner Owner>
class MarketsPlaySmartAuctionOwnerMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    // listType and the owner word together select the list's path words; ownerId goes last, after
    // an optional argument left unset.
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
