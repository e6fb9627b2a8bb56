#pragma once
// The movements of a smart-auction market, page by page: one list's ended
// auctions or released players (with the team and player first pages, the
// cancel of an ended auction and its detail), and one team's or one
// player's movements for the detail screens. Each keeps the records received
// so far and the cursor (in its service too) on the markets' paging helper;
// answers update them through a weak reference on the main queue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionClosedDTO;
struct MarketsPlaySmartAuctionMovementsResponse;
class MarketsPlaySmartAuctionMovementDetailService;
class MarketsPlaySmartAuctionMovementsService;
struct MarketsPlaySmartAuctionMovementsPages;

// The ended auction's detail, its bids marked against the winner.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> marketsPlaySmartAuctionClosedDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId);

class MarketsPlaySmartAuctionMovementDetailNetworkRepository {
public:
    using Records = std::vector<MarketsPlaySmartAuctionClosedDTO>;
    virtual ~MarketsPlaySmartAuctionMovementDetailNetworkRepository() = default;
    virtual const Records& items() const = 0;
    virtual void setItems(Records items) = 0;
    // The last page announced another.
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    virtual void setIsLoading(bool loading) = 0;
    // Loading from the call on; the next page appended, then every record so
    // far (unchanged after a failure, empty once the repository is gone).
    virtual rx::Observable<Records> loadNextPage() = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> closedAuctionDetail(
        const std::string& division, const std::string& marketId, const std::string& auctionId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository
    : public MarketsPlaySmartAuctionMovementDetailNetworkRepository,
      public std::enable_shared_from_this<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository> {
public:
    DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository(
        std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service, Records items, bool isLoading);
    ~DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository() override;

    const Records& items() const override;
    void setItems(Records items) override;
    bool hasMore() const override;
    bool isLoading() const override;
    void setIsLoading(bool loading) override;
    rx::Observable<Records> loadNextPage() override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> closedAuctionDetail(
        const std::string& division, const std::string& marketId, const std::string& auctionId) const override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service;

private:
    std::shared_ptr<MarketsPlaySmartAuctionMovementsPages> pages_;
};

class MarketsPlaySmartAuctionMovementsListNetworkRepository {
public:
    using Records = std::vector<MarketsPlaySmartAuctionClosedDTO>;
    virtual ~MarketsPlaySmartAuctionMovementsListNetworkRepository() = default;
    virtual const Records& items() const = 0;
    virtual void setItems(Records items) = 0;
    virtual bool hasMore() const = 0;
    virtual bool isLoading() const = 0;
    virtual void setIsLoading(bool loading) = 0;
    // Forgets records and cursor at the call, then the first page's records or the error.
    virtual rx::Observable<fnd::Result<Records>> reload() = 0;
    // The page after the cursor appended; every record so far (a failure changes nothing).
    virtual rx::Observable<Records> loadNextPage() = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>> teamMovements(
        const std::string& division, const std::string& marketId, std::int64_t teamId) const = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>> playerMovements(
        const std::string& division, const std::string& marketId, std::int64_t playerId) const = 0;
    // Success only for an answer `true`: `false` means the server kept the auction.
    virtual rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                           const std::string& auctionId) const = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> closedAuctionDetail(
        const std::string& division, const std::string& marketId, const std::string& auctionId) const = 0;
};

// Paged on the markets' paging helper: an answer to an older reload, or to a
// page asked before the latest reload, changes nothing.
class CORE_EXPORT MarketsPlaySmartAuctionClosedAuctionsNetworkRepository
    : public MarketsPlaySmartAuctionMovementsListNetworkRepository,
      public std::enable_shared_from_this<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository> {
public:
    MarketsPlaySmartAuctionClosedAuctionsNetworkRepository(std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service,
                                                           MarketsPlaySmartAuctionMovementsListType listType);
    ~MarketsPlaySmartAuctionClosedAuctionsNetworkRepository() override;

    const Records& items() const override;
    void setItems(Records items) override;
    bool hasMore() const override;
    bool isLoading() const override;
    void setIsLoading(bool loading) override;
    rx::Observable<fnd::Result<Records>> reload() override;
    rx::Observable<Records> loadNextPage() override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>> teamMovements(
        const std::string& division, const std::string& marketId, std::int64_t teamId) const override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionMovementsResponse>> playerMovements(
        const std::string& division, const std::string& marketId, std::int64_t playerId) const override;
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& auctionId) const override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> closedAuctionDetail(
        const std::string& division, const std::string& marketId, const std::string& auctionId) const override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementsService> service;
    const MarketsPlaySmartAuctionMovementsListType listType;

private:
    std::shared_ptr<MarketsPlaySmartAuctionMovementsPages> pages_;
};

} // namespace drovo
