/*
 * Builds the request for a page of a market's movements, either its ended auctions or its released
 * players. The list type picks the path words, and the page service receives them with the prefix,
 * market, division and cursor. The owner lists use the same word helper and add their own segment.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

using MarketsPlaySmartAuctionPageService = MarketsPlayKindBidKindPageService<MarketsPlaySmartAuctionMovementsResponse>;

// Auctions with "team/" gives "purchases/closed/team/"; an empty owner leaves the list's words
// alone. The owner must not be null, as it is appended as C text.
inline std::string marketsPlaySmartAuctionListWords(MarketsPlaySmartAuctionMovementsListType listType, const char* owner) {
    return std::string(listType == MarketsPlaySmartAuctionMovementsListType::auctions ? "purchases/closed/"
                                                                                      : "purchases/freeagency/") +
           owner;
}

class MarketsPlaySmartAuctionMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    // The market comes before the division, the reverse of the item and detail services; both are
    // strings, so a swap still compiles.
    MarketsPlaySmartAuctionMovementsService(std::string marketId, std::string division,
                                            MarketsPlaySmartAuctionMovementsListType listType,
                                            std::optional<std::string> cursor = std::nullopt)
        : MarketsPlaySmartAuctionPageService(marketsPlaySmartAuctionPrefix.text, marketsPlaySmartAuctionListWords(listType, ""),
                                             std::move(marketId), std::move(division), std::move(cursor)) {}
};

} // namespace drovo
