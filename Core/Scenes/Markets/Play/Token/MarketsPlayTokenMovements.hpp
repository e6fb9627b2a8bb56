#pragma once
// What the token market's two purchase lists share: who bought whom on which
// matchday (what a deletion sends), the rows made of a page of purchase
// records joined with the stored players and the league's teams, the row
// model, the bundle of repositories and router the lists read, and the paged
// repository over the purchases endpoints. The repository lives and is used
// on the main thread; its requests run on a utility queue and answer on main.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;
class MarketsPlayTokenDeleteMovementService;
class MarketsPlayTokenMovementsService;
class MarketsUserRepository;
struct MarketsPlayTokenItem;
struct MarketsPlayTokenMovementsResponse;
struct MarketsPlayTokenPurchaseItemDTO;
struct MarketsPlayTokenRoute;

struct MarketsPlayTokenMovementsRow {
    MarketsPlayer player;
    MarketsPlayTokenMovementsPurchaser purchaser;
};

class CORE_EXPORT MarketsPlayTokenMovementsListUseCases {
public:
    MarketsPlayTokenMovementsListUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlayRepository> playRepository,
                                          ui::StrongRouter<MarketsPlayTokenRoute> router);
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playRepository;
    // Holds the coordinator while a list lives.
    ui::StrongRouter<MarketsPlayTokenRoute> router;
};

// A row per record whose player, numeric matchday and team are present and
// whose player and team are stored; the others are left out. Server order.
CORE_EXPORT std::vector<MarketsPlayTokenMovementsRow> marketsPlayTokenPurchaseRows(
    const std::vector<MarketsPlayTokenPurchaseItemDTO>& records, const MarketsPlayTokenMovementsListUseCases& useCases);

// A purchase's row holds a MarketsPlayTokenMovementCellViewModel.
using MarketsPlayTokenMovementsListSectionType = MarketsPlayKindSearchSectionType;
using MarketsPlayTokenMovementsListCellType = MarketsPlayKindSearchRow;
using MarketsPlayTokenMovementsListSection = MarketsPlayKindSearchSection;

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
    MarketsPlayTokenMovementsListNetworkRepository& operator=(const MarketsPlayTokenMovementsListNetworkRepository&) =
        delete;

    const Purchases& items() const;
    void setItems(Purchases items);
    // Another page exists: the cursor is present.
    bool hasMore() const;
    bool isLoading() const;
    void setLoading(bool loading);
    MarketsPlayTokenMovementsService& service();
    MarketsPlayTokenMovementsService& teamService();
    MarketsPlayTokenDeleteMovementService& deleteMovementService();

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

class CORE_EXPORT DefaultMarketsPlayTokenMovementsListNetworkRepository
    : public MarketsPlayTokenMovementsListNetworkRepository {
public:
    using MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository;
    // Marks the repository loading and asks the markets API on subscription.
    rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> fetchPage() override;
};

} // namespace drovo
