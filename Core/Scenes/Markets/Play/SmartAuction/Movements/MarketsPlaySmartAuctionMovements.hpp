#pragma once
// The movements tab of a smart-auction market: the shared movements list,
// row, screens and detail over the market's own endpoints. The market's
// records reach the shared screens as JSON objects ("eDate" as the closing
// moment), and the shared router's calls become the market's routes.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayPagedMovementsRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySmartAuctionMovementsService;

// The ended auction's detail, its bids marked against the winner.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> marketsPlaySmartAuctionClosedDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId);

// One list's ended auctions or released players on the shared paged list: records and cursor are
// forgotten at the call of a first page, and each page is asked with a copy of the service holding its cursor.
class CORE_EXPORT MarketsPlaySmartAuctionClosedAuctionsNetworkRepository : public MarketsPlayPagedMovementsRepository {
public:
    MarketsPlaySmartAuctionClosedAuctionsNetworkRepository(std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service,
                                                           MarketsPlaySmartAuctionMovementsListType listType);
    ~MarketsPlaySmartAuctionClosedAuctionsNetworkRepository() override;

    // Success only for an answer `true`: `false` means the server kept the auction.
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& auctionId) override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> auctionDetail(const std::string& division,
                                                                                   const std::string& marketId,
                                                                                   const std::string& auctionId) override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service;
    const MarketsPlaySmartAuctionMovementsListType listType;
};

// A list of this market is the shared list over the repository above.
using MarketsPlaySmartAuctionMovementsListNetworkRepository = MarketsPlayMovementsListNetworkRepository;
// A team's or player's pages are the shared detail's, over the market's page services.
using DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository = DefaultMarketsPlayMovementDetailNetworkRepository;

CORE_EXPORT MarketsPlayMovementsListType marketsPlayMovementsListType(MarketsPlaySmartAuctionMovementsListType type);
CORE_EXPORT MarketsPlaySmartAuctionMovementsListType marketsPlaySmartAuctionMovementsListType(MarketsPlayMovementsListType type);
// The shared screens' navigation as the market's routes; an ended auction's row opens its detail.
CORE_EXPORT std::shared_ptr<MarketsPlayMovementsRouter> makeMarketsPlaySmartAuctionMovementsRouter(
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);

// A team's or player's page: the shared detail, whose rows (cancelled ones too)
// open the ended auction's detail, asked of the item's market.
CORE_EXPORT MarketsPlayKindOpeningDetailViewModel::Open marketsPlaySmartAuctionClosedAuctionOpener(
    const MarketsPlaySmartAuctionItem& item, ui::WeakRouter<MarketsPlaySmartAuctionRoute> router);

} // namespace drovo
