#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenDeleteMovementService;
class MarketsPlayTokenMovementsService;
struct MarketsPlayTokenMovementsResponse;

// The purchases loaded so far and the paging cursor (`service().lastId`), on
// the markets' paging helper: an answer to an older first page changes nothing.
// `fetchPage` is the one request the kinds differ in; the rest is shared.
// Every stream emits one value.
class CORE_EXPORT MarketsPlayTokenMovementsListNetworkRepository
    : public std::enable_shared_from_this<MarketsPlayTokenMovementsListNetworkRepository> {
public:
    using Purchases = std::vector<MarketsPlayTokenPurchaseItemDTO>;

    // Two constructors, not a default argument: the purchases are only declared here.
    MarketsPlayTokenMovementsListNetworkRepository(const MarketsPlayTokenMovementsService& service,
                                                   const MarketsPlayTokenMovementsService& teamService,
                                                   const MarketsPlayTokenDeleteMovementService& deleteMovementService);
    // Positioned after a page already fetched: its purchases, its cursor and its team.
    MarketsPlayTokenMovementsListNetworkRepository(const MarketsPlayTokenMovementsService& service,
                                                   const MarketsPlayTokenMovementsService& teamService,
                                                   const MarketsPlayTokenDeleteMovementService& deleteMovementService,
                                                   Purchases items, std::optional<std::int64_t> lastId = {},
                                                   std::optional<std::int64_t> teamId = {});
    virtual ~MarketsPlayTokenMovementsListNetworkRepository();
    MarketsPlayTokenMovementsListNetworkRepository(const MarketsPlayTokenMovementsListNetworkRepository&) = delete;
    MarketsPlayTokenMovementsListNetworkRepository& operator=(const MarketsPlayTokenMovementsListNetworkRepository&) = delete;

    const Purchases& items() const;
    // Another page exists: the cursor is present.
    bool hasMore() const;
    bool isLoading() const;
    void setLoading(bool loading);
    MarketsPlayTokenMovementsService& service();

    // Runs `service` once.
    virtual rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> fetchPage() = 0;
    // Forgets what was loaded and asks for the first page: its purchases, or
    // the failure (the list then empty, no cursor).
    rx::Observable<fnd::Result<Purchases>> loadFirstPage();
    // Appends the page after the cursor and gives the whole list (unchanged
    // after a failure, the cursor kept; empty once the repository is gone).
    rx::Observable<Purchases> loadNextPage();
    // That team's first page; the paging state is untouched.
    rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> loadTeamMovements(std::int64_t teamId);
    // Cancels one purchase; the market's item as the server answers it.
    rx::Observable<fnd::Result<MarketsPlayTokenItem>> deletePurchase(std::int64_t playerId, std::int64_t teamId,
                                                                     std::int64_t matchDay);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
