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
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenDeleteMovementService;
class MarketsPlayTokenMovementsService;
class MarketsPlayTokenTeamMovementsListHeader;
struct MarketsPlayTokenMovementsResponse;
struct MarketsPlayTokenRoute;

struct MarketsPlayTokenMovementsPurchaser {
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
    std::int64_t playerId = 0;
    // The buying team's name.
    std::string name;
    // The viewer administers the league; the buyer is the viewer's team.
    bool isAdmin = false;
    bool isUser = false;
    bool operator==(const MarketsPlayTokenMovementsPurchaser&) const = default;
};

struct CORE_EXPORT MarketsPlayTokenMovementCellViewModel {
    MarketsPlayTokenMovementsPurchaser purchaser;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // His Serie A club's full name.
    std::string playerTeam;
    // "D" and "onPrimary" on the viewer's own purchases, else "primaryContainer" and "primary".
    ui::Color purchaserContainerColor;
    ui::Color purchaserTextColor;
    // "Acquistato da " and the team's name.
    std::string purchaserText;
    // "Turno " and the matchday.
    std::string matchDayText;
    bool isDeleteButtonHidden = true;
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtonRelay;

    // The market's list: an administrator may delete the purchases of the
    // item's current matchday, whatever the market's state.
    MarketsPlayTokenMovementCellViewModel(const MarketsPlayer& player, bool isVelandra,
                                          const MarketsPlayTokenMovementsPurchaser& purchaser, const MarketsPlayTokenItem& item,
                                          rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtonRelay);
    // One team's list: never deletable.
    MarketsPlayTokenMovementCellViewModel(const MarketsPlayer& player, bool isVelandra,
                                          const MarketsPlayTokenMovementsPurchaser& purchaser);
};

class CORE_EXPORT MarketsPlayTokenMovementsListUseCases {
public:
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playRepository;
    // Holds the coordinator while a list lives.
    ui::StrongRouter<MarketsPlayTokenRoute> router;
};

// A purchase's row holds a MarketsPlayTokenMovementCellViewModel.
using MarketsPlayTokenMovementsListSectionType = MarketsPlayKindSearchSectionType;
using MarketsPlayTokenMovementsListCellType = MarketsPlayKindSearchRow;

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

class CORE_EXPORT DefaultMarketsPlayTokenMovementsListNetworkRepository : public MarketsPlayTokenMovementsListNetworkRepository {
public:
    using MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository;
    // Marks the repository loading and asks the markets API on subscription.
    rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> fetchPage() override;
};

// The token market's third tab on the kinds' team-search list: every team's
// purchases, newest first (the first page again after every deletion), and an
// administrator's cancellation of a purchase of the current matchday after a
// confirmation; a found team's tap opens that team's purchases.
class CORE_EXPORT MarketsPlayTokenMovementsListViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    MarketsPlayTokenMovementsListViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                           std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                           std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    ~MarketsPlayTokenMovementsListViewModel() override;

    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;

private:
    // `deletes` is the rows' delete button relay, made before the rows' policy.
    MarketsPlayTokenMovementsListViewModel(rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deletes,
                                           rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
                                           std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                           std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    struct Deletion;
    std::shared_ptr<Deletion> deletion_;
};

// The kinds' team-search list (identifiers "MarketsPlayTokenMovementsListController.<outlet>") with the purchases.
class CORE_EXPORT MarketsPlayTokenMovementsListController : public MarketsPlayKindTeamSearchListController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenMovementsListController";
    explicit MarketsPlayTokenMovementsListController(std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel);

    const std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel;
};

struct MarketsPlayTokenTeamMovementsListHeaderViewModel {
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    bool operator==(const MarketsPlayTokenTeamMovementsListHeaderViewModel&) const = default;
};

// The rows (`rows()`) hold MarketsPlayTokenMovementCellViewModel.
class CORE_EXPORT MarketsPlayTokenTeamMovementsListViewModel : public MarketsPlayKindTeamPageViewModel {
public:
    // `networkRepository` holds the response's purchases and cursor already.
    MarketsPlayTokenTeamMovementsListViewModel(const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
                                               std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
                                               std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);

    const MarketsPlayTokenTeamMovementsListHeaderViewModel tableHeaderViewModel;
};

// One fantasy team's purchases in a token market, pushed from the movements
// tab with the first page that tab loaded: a header with the team's logo,
// name and manager, then its purchases in the server's order, further pages
// at the bottom of the list. Read-only; everything runs on the main thread.
// Built in code (identifiers "MarketsPlayTokenTeamMovementsListController.<outlet>").

class CORE_EXPORT MarketsPlayTokenTeamMovementsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenTeamMovementsListController";
    explicit MarketsPlayTokenTeamMovementsListController(std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> viewModel);
    ~MarketsPlayTokenTeamMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayTokenTeamMovementsListHeader> tableViewHeader;
    const std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
    // The bar was hidden when this screen came (a tablet's token market): hidden again when it goes.
    bool hidesBarAgain_ = false;
};

} // namespace drovo
