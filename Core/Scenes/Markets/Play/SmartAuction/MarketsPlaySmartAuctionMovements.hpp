#pragma once
// The movements tab of a smart-auction market: the shared movements list,
// row, screens and detail over the market's own endpoints. The market's
// records reach the shared screens as JSON objects ("eDate" as the closing
// moment), and the shared router's calls become the market's routes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySmartAuctionMovementsListNetworkRepository;
class MarketsPlaySmartAuctionMovementDetailService;
struct MarketsPlaySmartAuctionClosedDTO;

// The market's rows are the shared movement rows.
using MarketsPlaySmartAuctionMovementsCell = MarketsPlayMovementCell;
using MarketsPlaySmartAuctionMovementsCellViewModel = MarketsPlayMovementCellViewModel;

CORE_EXPORT MarketsPlayMovementsListType marketsPlayMovementsListType(MarketsPlaySmartAuctionMovementsListType type);
CORE_EXPORT MarketsPlaySmartAuctionMovementsListType marketsPlaySmartAuctionMovementsListType(MarketsPlayMovementsListType type);
// A page as the shared screens read it, and back.
CORE_EXPORT MarketsPlayMovementsResponse marketsPlayMovementsResponse(const MarketsPlaySmartAuctionMovementsResponse& response);
CORE_EXPORT MarketsPlaySmartAuctionMovementsResponse marketsPlaySmartAuctionMovementsResponse(
    const MarketsPlayMovementsResponse& response);
// The same, shared: the router below is a template and the page is only declared here.
CORE_EXPORT std::shared_ptr<const MarketsPlaySmartAuctionMovementsResponse> sharedMarketsPlaySmartAuctionMovementsResponse(
    const MarketsPlayMovementsResponse& response);
CORE_EXPORT std::vector<MarketsPlayMovementDTO> marketsPlayMovementRecords(
    const std::vector<MarketsPlaySmartAuctionClosedDTO>& records);

// The shared list's paging over the market's repository.
class CORE_EXPORT MarketsPlaySmartAuctionMovementsListAdapter : public MarketsPlayMovementsListNetworkRepository {
public:
    explicit MarketsPlaySmartAuctionMovementsListAdapter(
        std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> repository);
    const Movements& items() const override;
    bool hasMore() const override;
    bool isLoading() const override;
    std::string dateKey() const override { return "eDate"; }
    rx::Observable<fnd::Result<Movements>> loadFirstPage() override;
    rx::Observable<Movements> loadNextPage() override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> teamMovements(const std::string& division,
                                                                           const std::string& marketId,
                                                                           std::int64_t teamId) override;
    rx::Observable<fnd::Result<MarketsPlayMovementsResponse>> playerMovements(const std::string& division,
                                                                             const std::string& marketId,
                                                                             std::int64_t playerId) override;
    rx::Observable<fnd::VoidResult> deleteMovement(const std::string& division, const std::string& marketId,
                                                   const std::string& movementId) override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionClosedDetail>> auctionDetail(const std::string& division,
                                                                                  const std::string& marketId,
                                                                                  const std::string& movementId) override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> repository;

private:
    mutable Movements items_;
};

// The shared screens' navigation as the market's routes.
template <class Router>
class MarketsPlaySmartAuctionMovementsRouter : public MarketsPlayMovementsRouter {
public:
    explicit MarketsPlaySmartAuctionMovementsRouter(Router router) : router_(std::move(router)) {}
    void popup(const std::shared_ptr<PopupViewModel>& popup) override {
        router_.trigger(MarketsPlaySmartAuctionRoute::popup(popup));
    }
    void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                    MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlaySmartAuctionRoute::teamDetail(
            sharedMarketsPlaySmartAuctionMovementsResponse(response),
            team, marketsPlaySmartAuctionMovementsListType(listType)));
    }
    void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                      MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlaySmartAuctionRoute::playerDetail(
            sharedMarketsPlaySmartAuctionMovementsResponse(response),
            player, marketsPlaySmartAuctionMovementsListType(listType)));
    }
    void auctionDetail(const MarketsPlaySmartAuctionClosedDetail& detail) override {
        router_.trigger(MarketsPlaySmartAuctionRoute::auctionDetail(detail));
    }

private:
    Router router_;
};

// One team's or player's page after page of the market's endpoint, as the shared detail reads it.
class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailServiceAdapter : public MarketsPlayMovementDetailService {
public:
    explicit MarketsPlaySmartAuctionMovementDetailServiceAdapter(std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service);
    const std::optional<std::string>& lastId() const override;
    void setLastId(std::optional<std::string> cursor) override;
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     Completion completion) const override;
    const std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service;
};

} // namespace drovo
