/*
 * Drives the token market's two purchase lists, the whole market's and one team's. The repository
 * holds the loaded purchases and the cursor; TokenRows turns purchases into row builders, and the
 * search policy hands these, with the paging calls, to the shared view model. A team's page is
 * fetched by loadTeam and opened through the router with its first response. A deletion runs from
 * a cell's button through the relay to the popup, then to deletePurchase and a reload. Callbacks
 * stored inside a state object hold it weakly, and both lists read their paging state from a
 * repository.
 */
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovements.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using TokenPurchases = MarketsPlayTokenMovementsListNetworkRepository::Purchases;
using BuildRows = MarketsPlayKindSearchPolicy::BuildRows;

// A copyable function object: called with purchases it gives back a builder, and the repositories
// are read when that builder runs. The same type serves both lists, with or without an item.
struct TokenRows {
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;
    bool isVelandra = false;
    // The market's list: its item and the rows' delete buttons. One team's list has none and deletes nothing.
    std::optional<rx::BehaviorRelay<MarketsPlayTokenItem>> itemRelay;
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtons;

    // A row per record whose player, numeric matchday and team are present and whose player and team are
    // stored (the others left out), in the server's order, deletable by the item current when they are built.
    BuildRows operator()(TokenPurchases records) const {
        // The closure holds copies of this object and of the records, so the builder stays valid
        // when it runs after this call.
        return [rows = *this, records] {
            using Cell = MarketsPlayTokenMovementCellViewModel;
            MarketsPlayKindSearchPolicy::Rows out;
            if (records.empty()) return out;
            const auto item = rows.itemRelay ? std::optional(rows.itemRelay->value()) : std::nullopt;
            const auto& cases = *rows.useCases;
            const bool isAdmin = cases.userRepository->isAdmin();
            const auto userTeam = cases.userRepository->teamId();
            for (const auto& record : records) {
                // The matchday arrives as text: "12" becomes 12, and text that does not parse
                // drops the record. The tests below ask whether a value is present, not whether it
                // is zero, so a matchday of 0 is kept.
                const auto matchDay = record.mday ? parseDecimalInteger(*record.mday) : std::nullopt;
                if (!record.pid || !matchDay || !record.tid) continue;
                auto player = cases.playRepository->player(*record.pid);
                if (!player) continue;
                auto team = cases.leagueRepository->team(*record.tid);
                if (!team) continue;
                // Filled by position: team, matchday and player are all integers, so swapped ones
                // would still compile and a deletion would name the wrong purchase.
                const MarketsPlayTokenMovementsPurchaser buyer{*record.tid, *matchDay, *record.pid,
                                                               team->name,  isAdmin,   userTeam == *record.tid};
                // The item picks the constructor. Without one the cell model keeps
                // isDeleteButtonHidden at its default of true and a relay of its own that nothing
                // here listens to.
                out.push_back(item ? std::make_shared<const Cell>(*player, rows.isVelandra, buyer, *item, rows.deleteButtons)
                                   : std::make_shared<const Cell>(*player, rows.isVelandra, buyer));
            }
            return out;
        };
    }
};

// rows.itemRelay must be set, as it is dereferenced below, so this policy is for the market's
// list. The callbacks share ownership of the repository, which therefore lives at least as long as
// they do.
MarketsPlayKindSearchPolicy tokenMovementsPolicy(TokenRows rows,
                                                 std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository) {
    MarketsPlayKindSearchPolicy policy;
    // The first page can fail, so the conversion is applied inside its Result; the next page comes
    // as bare purchases and a plain map is enough.
    policy.loadFirstPage = [rows, repository] { return marketsPlayAnswerAs<BuildRows>(repository->loadFirstPage(), rows); };
    policy.loadNextPage = [rows, repository] { return repository->loadNextPage().map(rows); };
    policy.hasNextPage = [repository] { return repository->hasMore(); };
    policy.isLoading = [repository] { return repository->isLoading(); };
    auto useCases = rows.useCases;
    policy.loadTeam = [repository, useCases](std::int64_t teamId) {
        return marketsPlayAnswerAs<std::function<void()>>(
            repository->loadTeamMovements(teamId), [useCases, teamId](const MarketsPlayTokenMovementsResponse& response) {
                // The answer is turned into an action, not into a screen: the team opens when the
                // caller runs it, and a team that is not stored by then opens nothing. The page is
                // shared so the action can be copied without copying the response.
                auto page = std::make_shared<const MarketsPlayTokenMovementsResponse>(response);
                return std::function<void()>([useCases, teamId, page] {
                    if (auto team = useCases->leagueRepository->team(teamId))
                        useCases->router.trigger(
                            MarketsPlayTokenRoute::teamMovements(page, std::make_shared<const MarketsTeam>(*team)));
                });
            });
    };
    // The relay is copied, its value is not: each call of teams reads the division of the item
    // current at that moment.
    auto items = *rows.itemRelay;
    policy.teams = [items, useCases] { return useCases->leagueRepository->teams(items.value().division); };
    policy.errorText = marketsPlayMovementsFailureText;
    policy.noMovementsText = "Nessun movimento disponibile";
    policy.searchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    policy.noResultsImage = "markets_placeholder_cart";
    policy.keepsEmptySection = true;
    return policy;
}

MarketsPlayKindTeamSearchScreen tokenMovementsScreen() {
    MarketsPlayKindTeamSearchScreen screen;
    screen.typeName = MarketsPlayTokenMovementsListController::typeName;
    screen.outletPrefix = MarketsPlayTokenMovementsListController::typeName;
    // On white, as the other markets' movements pages; the search bar keeps its own fill.
    screen.background = "surface";
    // Registration and dequeuing must name the same cell class, and the model type asked of the
    // row is the one TokenRows puts in.
    screen.registerMovementCell = &marketsPlayRegisterRows<MarketsPlayTokenMovementCell>;
    screen.movementCell = [](ui::TableView& table, ui::IndexPath path,
                             const MarketsPlayKindSearchRow& row) -> std::shared_ptr<ui::TableViewCell> {
        return marketsPlayConfiguredRow<MarketsPlayTokenMovementCell>(table, path,
                                                                      row.as<MarketsPlayTokenMovementCellViewModel>());
    };
    return screen;
}

} // namespace

// An administrator's cancellation: confirmed in a popup, one at a time, then the list reloads (after a failure too).
struct MarketsPlayTokenMovementsListViewModel::Deletion {
    // The purchaser of the latest tap, kept here because the request callback gets no argument
    // that says which row was meant.
    std::optional<MarketsPlayTokenMovementsPurchaser> lastPurchaser;
    // Optional because its policy needs a weak pointer to this object, which has to exist first.
    std::optional<MarketsPlayKindDeletion> deletion;
    rx::DisposeBag disposeBag;
};

// Delegates so that the relay exists as a parameter before the base class is built: the rows
// inside the base's policy and the subscription in the other constructor's body need the same one.
MarketsPlayTokenMovementsListViewModel::MarketsPlayTokenMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlayTokenItem> relay, std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayTokenMovementsListViewModel(rx::PublishRelay<MarketsPlayTokenMovementsPurchaser>(), std::move(relay),
                                             std::move(repository), std::move(cases), isVelandra) {}

// The base is initialised first, from copies of repository and cases; only then is repository
// moved into networkRepository. Turning that copy into a move would leave the member null.
MarketsPlayTokenMovementsListViewModel::MarketsPlayTokenMovementsListViewModel(
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deletes, rx::BehaviorRelay<MarketsPlayTokenItem> relay,
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayKindTeamSearchListViewModel(tokenMovementsPolicy(TokenRows{cases, isVelandra, relay, deletes}, repository)),
      networkRepository(std::move(repository)),
      deletion_(std::make_shared<Deletion>()) {
    // deletion_ owns the callbacks made below, so a strong pointer in them would be a cycle and
    // the object would never be freed.
    std::weak_ptr<Deletion> weak = deletion_;
    auto repo = networkRepository;
    auto reload = refreshData;
    deletion_->deletion.emplace(
        channels_,
        MarketsPlayKindDeletionPolicy{
            false, localizedString("popup.title"), localizedString("popup.message_delete"),
            [cases](const std::shared_ptr<PopupViewModel>& popup) { cases->router.trigger(MarketsPlayTokenRoute::popup(popup)); },
            [weak, repo]() -> std::optional<rx::Observable<std::optional<fnd::Error>>> {
                auto self = weak.lock();
                if (!self || !self->lastPurchaser) return std::nullopt;
                const auto purchaser = *self->lastPurchaser;
                // Just an error or its absence is passed on; the item in the answer is dropped,
                // and the reload brings the list up to date.
                return marketsPlayFailureOf(repo->deletePurchase(purchaser.playerId, purchaser.teamId, purchaser.matchDay));
            },
            marketsErrorMessage, [reload] { reload.accept(rx::Void{}); }, true});
    deletes.asObservable()
        .subscribe([weak](const MarketsPlayTokenMovementsPurchaser& purchaser) {
            if (auto self = weak.lock()) {
                // Stored before ask(), as the request callback takes the purchaser from this
                // field.
                self->lastPurchaser = purchaser;
                self->deletion->ask();
            }
        })
        .disposed(deletion_->disposeBag);
}

MarketsPlayTokenMovementsListViewModel::~MarketsPlayTokenMovementsListViewModel() = default;

MarketsPlayTokenMovementsListController::MarketsPlayTokenMovementsListController(
    std::shared_ptr<MarketsPlayTokenMovementsListViewModel> model)
    : MarketsPlayKindTeamSearchListController(tokenMovementsScreen(), model), viewModel(std::move(model)) {}

// purchaserTextColor is computed from purchaserContainerColor, which works because the struct
// declares the container's colour first; members are initialised in declaration order, not in the
// order written here. The delete button stays hidden by its default.
MarketsPlayTokenMovementCellViewModel::MarketsPlayTokenMovementCellViewModel(const MarketsPlayer& player, bool isVelandra,
                                                                             const MarketsPlayTokenMovementsPurchaser& buyer)
    : purchaser(buyer),
      playerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      playerName(player.name),
      playerTeam(player.teamName),
      purchaserContainerColor(assetColor(buyer.isUser ? "D" : "primaryContainer")),
      // White does not read on the defenders' light green: the ink darkens until it does.
      purchaserTextColor(readableInk(purchaserContainerColor, assetColor(buyer.isUser ? "onPrimary" : "primary"))),
      purchaserText("Acquistato da " + buyer.name),
      matchDayText("Turno " + std::to_string(buyer.matchDay)) {}

MarketsPlayTokenMovementCellViewModel::MarketsPlayTokenMovementCellViewModel(
    const MarketsPlayer& player, bool isVelandra, const MarketsPlayTokenMovementsPurchaser& buyer,
    const MarketsPlayTokenItem& item, rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> relay)
    : MarketsPlayTokenMovementCellViewModel(player, isVelandra, buyer) {
    // With the item at matchday 12 an administrator sees the button on purchases of matchday 12
    // and not on those of 11; other users never see it. Set in the body because a delegating
    // constructor cannot initialise members in its list.
    isDeleteButtonHidden = !(buyer.isAdmin && buyer.matchDay == item.matchDay);
    deleteButtonRelay = std::move(relay);
}

// The purchases on the markets' paging helper; the cursor is the list service's too, which its request carries.
// Built in place: a moved-from temporary's empty cursor callback read as uninitialised to g++ 12 at -O3.
struct MarketsPlayTokenMovementsListNetworkRepository::State : CursorPages<MarketsPlayTokenPurchaseItemDTO, std::int64_t> {
    State(const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
          const MarketsPlayTokenDeleteMovementService& deleteMovementService)
        : service(service), teamService(teamService), deleteMovementService(deleteMovementService) {}
    MarketsPlayTokenMovementsService service;
    // A second service of the same type, so asking for one team does not overwrite the team and
    // cursor the list pages with.
    MarketsPlayTokenMovementsService teamService;
    MarketsPlayTokenDeleteMovementService deleteMovementService;
};

MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository(
    const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
    const MarketsPlayTokenDeleteMovementService& deleteMovementService)
    : MarketsPlayTokenMovementsListNetworkRepository(service, teamService, deleteMovementService, Purchases{}) {}

// Takes a page that is already loaded along with its cursor, so a team's list starts with its
// first page and can go straight to the next one.
MarketsPlayTokenMovementsListNetworkRepository::MarketsPlayTokenMovementsListNetworkRepository(
    const MarketsPlayTokenMovementsService& service, const MarketsPlayTokenMovementsService& teamService,
    const MarketsPlayTokenDeleteMovementService& deleteMovementService, Purchases items, std::optional<std::int64_t> lastId,
    std::optional<std::int64_t> teamId)
    : state_(std::make_shared<State>(service, teamService, deleteMovementService)) {
    state_->items = std::move(items);
    state_->lastId = lastId;
    // The cursor is kept twice: hasMore() reads the state's, the request sends the service's.
    // Setting both here and copying in onCursor keeps them equal.
    state_->service.lastId = lastId;
    state_->service.teamId = teamId;
    // Weak because the callback is stored in the very state it writes to.
    std::weak_ptr<State> weak = state_;
    state_->onCursor = [weak](const std::optional<std::int64_t>& cursor) {
        if (auto state = weak.lock()) state->service.lastId = cursor;
    };
}

MarketsPlayTokenMovementsListNetworkRepository::~MarketsPlayTokenMovementsListNetworkRepository() = default;

const MarketsPlayTokenMovementsListNetworkRepository::Purchases& MarketsPlayTokenMovementsListNetworkRepository::items() const {
    return state_->items;
}
// Tests for presence, not value: a cursor of 0 still means another page, and a repository that
// starts without a cursor answers false until a load sets one.
bool MarketsPlayTokenMovementsListNetworkRepository::hasMore() const { return state_->lastId.has_value(); }
bool MarketsPlayTokenMovementsListNetworkRepository::isLoading() const { return state_->isLoading; }
void MarketsPlayTokenMovementsListNetworkRepository::setLoading(bool loading) { state_->isLoading = loading; }
MarketsPlayTokenMovementsService& MarketsPlayTokenMovementsListNetworkRepository::service() { return state_->service; }

namespace token_movements_detail {

// The subclass's page after a cursor, as the paging helper reads it; nothing once the repository is gone.
auto pageFetch(std::weak_ptr<MarketsPlayTokenMovementsListNetworkRepository> weak) {
    using Page = CursorPage<MarketsPlayTokenPurchaseItemDTO, std::int64_t>;
    // never() neither emits nor ends, so a page asked of a destroyed repository reaches the
    // subscriber neither as a failure nor as an empty list. The weak pointer keeps this function
    // from prolonging the repository's life.
    return [weak](const std::optional<std::int64_t>& cursor) {
        auto self = weak.lock();
        if (!self) return rx::Observable<fnd::Result<Page>>::never();
        // Written before fetchPage(), which takes no cursor and works from whatever service()
        // holds.
        self->service().lastId = cursor;
        return marketsPlayAnswerAs<Page>(self->fetchPage(), [](const MarketsPlayTokenMovementsResponse& page) {
            return Page{page.tmktp, page.lstid};
        });
    };
}

} // namespace token_movements_detail

rx::Observable<fnd::Result<MarketsPlayTokenMovementsListNetworkRepository::Purchases>>
MarketsPlayTokenMovementsListNetworkRepository::loadFirstPage() {
    // weak_from_this() needs a repository owned by a shared_ptr; on any other it is empty and the
    // page would never arrive. The state goes in as a shared pointer of its own.
    return State::loadFirstPage(state_, token_movements_detail::pageFetch(weak_from_this()));
}

rx::Observable<MarketsPlayTokenMovementsListNetworkRepository::Purchases>
MarketsPlayTokenMovementsListNetworkRepository::loadNextPage() {
    return State::loadNextPage(state_, token_movements_detail::pageFetch(weak_from_this()));
}

rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>> MarketsPlayTokenMovementsListNetworkRepository::loadTeamMovements(
    std::int64_t teamId) {
    // The list's purchases, cursor and loading flag are left alone, so opening a team does not
    // disturb the paging of the market's list.
    state_->teamService.teamId = teamId;
    return marketsPlayRequest(state_->teamService);
}

// The order here, player, team, matchday, differs from the purchaser's initialiser in TokenRows.
// All three are std::int64_t, so a caller should take them from the named fields, as the view
// model does.
rx::Observable<fnd::Result<MarketsPlayTokenItem>> MarketsPlayTokenMovementsListNetworkRepository::deletePurchase(
    std::int64_t playerId, std::int64_t teamId, std::int64_t matchDay) {
    auto& service = state_->deleteMovementService;
    service.playerId = playerId;
    service.teamId = teamId;
    service.matchDay = matchDay;
    return marketsPlayRequestAs<MarketsPlayTokenItem>(service);
}

rx::Observable<fnd::Result<MarketsPlayTokenMovementsResponse>>
DefaultMarketsPlayTokenMovementsListNetworkRepository::fetchPage() {
    // The flag goes up at the call, before anyone subscribes to the answer; both lists read it
    // through isLoading().
    setLoading(true);
    return marketsPlayRequest(service());
}

// ---- one team's purchases

MarketsPlayTokenTeamMovementsListViewModel::MarketsPlayTokenTeamMovementsListViewModel(
    const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayKindTeamPageViewModel(
          {[repository] { return repository->hasMore(); }, [repository] { return repository->isLoading(); },
           [repository, rows = TokenRows{cases, isVelandra, std::nullopt, {}}] { return repository->loadNextPage().map(rows); },
           "Nessun movimento disponibile"},
          TokenRows{cases, isVelandra, std::nullopt, {}}(response.tmktp)()),
      tableHeaderViewModel{team.logoURL, team.name, team.managerName} {}

// The rows are shared cell models.
struct MarketsPlayTokenTeamMovementsListController::State
    : RowsDataSource<MarketsPlayTokenMovementCell, MarketsPlayKindMovementRow>,
      ui::TableViewDelegate {
    State()
        : RowsDataSource([](MarketsPlayTokenMovementCell& cell, const MarketsPlayKindMovementRow& row) {
              if (const auto* model = marketsPlayKindRowAs<MarketsPlayTokenMovementCellViewModel>(row)) cell.configure(*model);
          }) {}
};

MarketsPlayTokenTeamMovementsListController::MarketsPlayTokenTeamMovementsListController(
    std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> model)
    : BaseViewController(ClassName(typeName)),
      tableView(marketsPlayNamed<ui::TableView>(std::string(typeName) + ".tableView", ui::Rect{}, ui::TableViewStyle::plain)),
      emptyView(marketsPlayNamed<MarketsPlayEmptyView>(std::string(typeName) + ".emptyView")),
      activityIndicator(marketsPlayNamed<ui::ActivityIndicatorView>(std::string(typeName) + ".activityIndicator",
                                                                    ui::ActivityIndicatorView::Style::medium)),
      tableViewHeader(std::make_shared<MarketsPlayTokenTeamMovementsListHeader>()),
      viewModel(std::move(model)),
      state_(std::make_shared<State>()) {}

MarketsPlayTokenTeamMovementsListController::~MarketsPlayTokenTeamMovementsListController() = default;

void MarketsPlayTokenTeamMovementsListController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface2"));
    layout::pinToSafeArea(tableView, *root);
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    setView(root);
}

void MarketsPlayTokenTeamMovementsListController::viewDidLoad() {
    tableView->registerClass<MarketsPlayTokenMovementCell>(MarketsPlayTokenMovementCell::typeName);
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->rowHeight = 96;
    tableView->contentInset.bottom = 40;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    // With hidesWhenStopped set, stopping the spinner hides it, so the footer starts without one
    // until the binding starts it.
    activityIndicator->hidesWhenStopped = true;
    activityIndicator->stopAnimating();
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    tableView->setTableHeaderView(tableViewHeader);
    BaseViewController::viewDidLoad();
}

void MarketsPlayTokenTeamMovementsListController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    if (auto header = tableView->tableHeaderView()) {
        auto frame = header->frame();
        // The header's height is measured again on each layout pass and written into its frame;
        // position and width are kept as they are.
        frame.size.height = header->systemLayoutSizeFitting(ui::layoutFittingCompressedSize).height;
        header->setFrame(frame);
    }
}

void MarketsPlayTokenTeamMovementsListController::viewWillAppear(bool animated) {
    // The bar's back button is the only way back from this pushed screen, on a
    // tablet too, where the token market's tabs show no bar.
    if (auto navigation = navigationController()) {
        const bool phone = marketsPlayIsPhone();
        // Read before the next line shows the bar, since afterwards it would be false each time.
        // On a phone it stays false, so leaving does not hide the bar.
        hidesBarAgain_ = !phone && navigation->isNavigationBarHidden();
        navigation->setNavigationBarHidden(false, false);
        // A tablet's markets bar is see-through and draws no back arrow of its own.
        if (!phone && navigationItem().leftBarButtonItems.empty()) {
            // The button is added once: when the screen appears again the left items are no longer
            // empty. Its callback is weak because the controller owns the button through its
            // navigation item, and a strong pointer would keep both alive.
            std::weak_ptr<ui::ViewController> weak = weak_from_this();
            auto back = std::make_shared<ui::BarButtonItem>(ui::Image::named("markets_nav_bar_back_icon"),
                                                            ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
                                                                if (auto self = weak.lock())
                                                                    if (auto stack = self->navigationController())
                                                                        stack->popViewController(true);
                                                            });
            back->tintColor = assetColor("onBackground");
            back->accessibilityIdentifier = std::string(typeName) + ".backButton";
            navigationItem().hidesBackButton = true;
            navigationItem().setLeftBarButtonItem(back);
        }
    }
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTokenTeamMovementsListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Hides the bar only if this screen had revealed it; the flag is then cleared, so a second
    // disappearance without an appearance in between leaves the bar alone.
    if (hidesBarAgain_)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    hidesBarAgain_ = false;
}

void MarketsPlayTokenTeamMovementsListController::bindOutputs() {
    tableViewHeader->configure(viewModel->tableHeaderViewModel);
    marketsPlayBindCartRows(viewModel->rows(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayTokenTeamMovementsListController::bindInputs() {
    // Reaching the bottom just signals loadNext; which page follows is decided by the cursor in
    // the repository.
    ui::reachedBottom(tableView).bind(viewModel->loadNext).disposed(disposeBag);
}

} // namespace drovo
