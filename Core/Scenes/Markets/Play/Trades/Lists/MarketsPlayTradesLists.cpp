/*
 * Turns pages of trade proposals into cards, shows them as the sent or received proposals, the
 * market's movements and one team's movements, and opens the proposal of a tapped card. A tap ends
 * up in a view model's selectedProposal, which triggers the router. The proposals list runs its
 * own load pipeline over a State and loads only once a running market has arrived; the other two
 * hand closures over their repository to shared base view models. Next pages are cumulative: each
 * answer holds all records so far, so a list is replaced and not appended to.
 */
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPageController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindRunningList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// A table's source over proposal cards, one 216-point row each, a tapped card handing its proposal on (the
// proposals and a team's movements).
struct MarketsPlayTradesProposalCardsSource
    : PickedRowsDataSource<MarketsPlayTradesProposalTableCell, MarketsPlayTradesProposalTableCellViewModel,
                           &MarketsPlayTradesProposalTableCellViewModel::proposal> {
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return 216.0; }
};

namespace {

using Records = MarketsPlayTradesProposalsListRepository::Records;
using Cards = MarketsPlayTradesProposalsListViewModel::Cards;
using BuildRows = MarketsPlayKindSearchPolicy::BuildRows;

// Every card chosen in a list opens its proposal.
void tradesOpenChosen(const rx::PublishRelay<MarketsPlayTradesProposal>& chosen, ui::StrongRouter<MarketsPlayTradesRoute> router,
                      rx::DisposeBag& bag) {
    // The subscription holds the router strongly and ends with the bag, which in each use here
    // belongs to the view model that owns the relay.
    chosen.asObservable()
        .subscribe([router](const MarketsPlayTradesProposal& proposal) mutable {
            router.trigger(MarketsPlayTradesRoute::proposalDetail(proposal));
        })
        .disposed(bag);
}

// The rows of the records, made when the list shows them.
BuildRows tradesCards(std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases, Records records) {
    // Captures the records by value, so rows built later show the page as it was answered, even if
    // the repository has moved on. Null use cases are allowed and give no rows.
    return [useCases, records] { return marketsPlayTradesCardRows(useCases.get(), records); };
}

// The repository's next page: every record loaded so far, as rows.
rx::Observable<BuildRows> tradesNextPage(MarketsPlayTradesMovementsListRepository& repository,
                                         std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases) {
    return repository.loadNextPage().map([useCases](const Records& all) { return tradesCards(useCases, all); });
}

} // namespace

// Shared by the subscriptions through weak references. Each subject replays its last value, so a
// controller that binds after the market has arrived still gets the current state.
struct MarketsPlayTradesProposalsListViewModel::State {
    rx::ReplaySubject<Cards> cards = rx::ReplaySubject<Cards>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> empty = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> refreshing = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> refreshEnabled = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    std::optional<MarketsPlayTradesItem> item;
    bool otherDivision = false;
    // Stays set until a first page succeeds; a next page does not clear it.
    std::optional<fnd::Error> failure;
    bool hasCards = false;

    // The gate for reloads. It is false until the first item arrives, for a market in another
    // state than running, and for a running market of another division.
    bool isActive() const { return item && item->state() == MarketsPlayGenericState::running && !otherDivision; }

    // Picks one text by precedence: a failure beats the market's state, and the state beats an
    // empty list. For example, a closed market whose last load failed shows the error text. With a
    // running market, no failure and some cards, the default model goes out.
    void updateEmpty() {
        // Until the market is known there is no state to explain, so nothing is put out.
        if (!item) return;
        MarketsPlayEmptyViewModel model;
        const auto state = item->state();
        if (failure) model = {marketsErrorMessage(*failure), "markets_placeholder_error", false};
        else if (state != MarketsPlayGenericState::running)
            model = MarketsPlayEmptyViewModel::cart(state, otherDivision, localizedString("markets_play.empty.closed_generic"));
        else if (!hasCards) model = {"Nessuna proposta da visualizzare", "markets_placeholder_cart", false};
        empty.onNext(model);
    }
    // Replaces the whole list. It does not touch the empty view, so a caller has to run
    // updateEmpty afterwards, as both do.
    void show(Cards shown) {
        hasCards = !shown.empty();
        cards.onNext(std::move(shown));
    }
};

MarketsPlayTradesProposalsListViewModel::MarketsPlayTradesProposalsListViewModel(
    rx::Observable<MarketsPlayTradesItem> item, std::shared_ptr<MarketsPlayTradesProposalsListRepository> list, Router strong,
    std::shared_ptr<MarketsPlayTradesProposalsListUseCases> listUseCases, bool sent)
    : analyticsIdentifier(sent ? "mkt_tra_sent_proposal" : "mkt_tra_received_proposal"),
      repository(std::move(list)),
      isSent(sent),
      state_(std::make_shared<State>()) {
    // Answers can come after the view model is gone; each callback locks this first and otherwise
    // does nothing.
    std::weak_ptr<State> weakState = state_;
    auto cases = std::move(listUseCases);
    // Without use cases the records cannot become cards, and the list stays empty.
    auto toCards = [cases, sent](const Records& records) { return cases ? cases->cards(records, sent) : Cards{}; };

    disposeBag_.insert(item.subscribe([weakState, cases](const MarketsPlayTradesItem& value) {
        auto state = weakState.lock();
        if (!state) return;
        state->item = value;
        // If the use cases or their user repository are absent, the market counts as one of the
        // user's own division.
        state->otherDivision = cases && cases->userRepository && cases->userRepository->isOtherDivision(value);
        state->refreshEnabled.onNext(state->isActive());
        state->updateEmpty();
    }));

    // A reload from the table's pull shows only its own spinner.
    auto reloads = rx::merge(refreshData.asObservable().map([](const rx::Void&) { return true; }),
                             refreshFromRefreshControl.asObservable().map([](const rx::Void&) { return false; }))
                       .filter([weakState](bool overlay) {
                           // The filter also starts the overlay, and only after the gate: a
                           // dropped refresh has no answer that would end the overlay again.
                           // Dropped refreshes are not kept for later, so one sent before the item
                           // arrives loads nothing.
                           auto state = weakState.lock();
                           if (!state || !state->isActive()) return false;
                           if (overlay) state->overlay.onNext(true);
                           return true;
                       });
    auto source = repository;
    using Outcome = fnd::Result<Records>;
    // flatMapLatest lets only the newest reload answer: if the screen appears and the app returns
    // to the foreground shortly after, the first request's outcome is ignored.
    disposeBag_.insert(reloads
                           .flatMapLatest([source](bool) {
                               if (!source) return rx::Observable<Outcome>::never();
                               return source->loadFirstPage();
                           })
                           .subscribe([weakState, toCards](const Outcome& outcome) {
                               auto state = weakState.lock();
                               if (!state) return;
                               if (outcome.isFailure()) {
                                   // The cards from the last good load stay in place, and hasCards
                                   // with them; only the empty view changes.
                                   state->failure = outcome.error();
                               } else {
                                   state->failure.reset();
                                   state->show(toCards(outcome.value()));
                               }
                               state->refreshing.onNext(false);
                               state->overlay.onNext(false);
                               // Comes last because it reads both failure and hasCards, which the
                               // branches above have just set.
                               state->updateEmpty();
                           }));

    // The filter does two jobs: it drops asks at the end of the list or during a load, and it
    // guarantees a non-null source for the loadNextPage call after it.
    disposeBag_.insert(loadNext.asObservable()
                           .filter([source](const rx::Void&) { return source && source->hasNextPage() && !source->isLoading(); })
                           .flatMapLatest([source](const rx::Void&) { return source->loadNextPage(); })
                           .subscribe([weakState, toCards](const Records& records) {
                               auto state = weakState.lock();
                               if (!state) return;
                               // The records include the earlier pages. If 20 cards are shown and
                               // 20 more arrive, 40 records come here and the 40 cards replace the
                               // 20.
                               state->show(toCards(records));
                               state->refreshing.onNext(false);
                               state->updateEmpty();
                           }));

    tradesOpenChosen(selectedProposal, std::move(strong), disposeBag_);
}

MarketsPlayTradesProposalsListViewModel::~MarketsPlayTradesProposalsListViewModel() = default;

rx::Observable<Cards> MarketsPlayTradesProposalsListViewModel::dataSource() const {
    // A subscriber first gets an empty list and then the replayed latest cards, if there are any.
    // Sharing works among the subscribers of one returned observable, as each call builds a new
    // one.
    return state_->cards.asObservable().startWith(Cards{}).share(1);
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayTradesProposalsListViewModel::emptyViewModel() const {
    return state_->empty.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalsListViewModel::isRefreshing() const { return state_->refreshing.asObservable(); }
rx::Observable<bool> MarketsPlayTradesProposalsListViewModel::isRefreshControlEnabled() const {
    return state_->refreshEnabled.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalsListViewModel::showActivityIndicator() const {
    return state_->overlay.asObservable();
}

// Serves as the table's data source and delegate, and also keeps the observer tokens for as long
// as the controller lives.
struct MarketsPlayTradesProposalsListController::State : MarketsPlayTradesProposalCardsSource {
    std::vector<std::shared_ptr<void>> observations;
};

MarketsPlayTradesProposalsListController::MarketsPlayTradesProposalsListController(
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> model, std::shared_ptr<ui::RefreshControl> control)
    : BaseViewController(ClassName(typeName)),
      refreshControl(std::move(control)),
      viewModel(std::move(model)),
      state_(std::make_shared<State>()) {}

MarketsPlayTradesProposalsListController::~MarketsPlayTradesProposalsListController() = default;

void MarketsPlayTradesProposalsListController::loadView() {
    const std::string p = std::string(typeName) + ".";
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tableView = marketsPlayNamed<ui::TableView>(p + "tableView", ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(assetColor("surface"));
    layout::pinToSafeArea(tableView, *root);
    emptyView = marketsPlayNamed<MarketsPlayEmptyView>(p + "emptyView", ui::Rect{});
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    setView(root);
}

void MarketsPlayTradesProposalsListController::viewDidLoad() {
    tableView->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    tableView->contentInset.bottom = 30;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    // The constructor accepts a null refresh control, so its uses here and in bindInputs are
    // guarded.
    if (refreshControl) {
        refreshControl->accessibilityIdentifier = std::string(typeName) + ".refreshControl";
        refreshControl->setTintColor(assetColor("onSurface"));
    }
    BaseViewController::viewDidLoad();
}

void MarketsPlayTradesProposalsListController::bindOutputs() {
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    // The overlay is the full-screen one here (the list has no spinner of its own).
    marketsPlayBindRunningList(viewModel->isRefreshControlEnabled(), viewModel->isRefreshing(), viewModel->emptyViewModel(),
                               viewModel->showActivityIndicator(), tableView, refreshControl, emptyView, disposeBag);
}

void MarketsPlayTradesProposalsListController::bindInputs() {
    // At most one page ask per half second, however the table bounces.
    ui::reachedBottom(tableView)
        .throttle(std::chrono::milliseconds(500), rx::MainScheduler::instance(), false)
        .bind(viewModel->loadNext)
        .disposed(disposeBag);
    auto refresh = viewModel->refreshData;
    if (refreshControl)
        refreshControl->addAction(ui::ControlEvent::valueChanged, [refresh](ui::Control&) { refresh.accept(rx::Void{}); });
    // The token goes into the state so that the observation lasts as long as the controller. The
    // handler captures only the relay, so the notification center does not hold the screen.
    state_->observations.push_back(fnd::NotificationCenter::defaultCenter().addObserver(
        ui::Notifications::willEnterForeground, nullptr, [refresh](const fnd::Notification&) { refresh.accept(rx::Void{}); }));
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedProposal));
}

void MarketsPlayTradesProposalsListController::viewWillAppear(bool animated) {
    // Reloads at each appearance. The view model subscribed to this relay in its constructor, so
    // even the first appearance is heard; a publish relay would not repeat it for a later
    // subscriber.
    viewModel->refreshData.accept(rx::Void{});
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTradesProposalsListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Runs after the base's layout so that this frame stands instead of the safe-area pin from
    // loadView: the table fills the whole view.
    tableView->setFrame(view()->bounds());
    // Makes up for the full-height frame and replaces the 30 points set in viewDidLoad. With a
    // bottom safe area of 34 points the inset is 34 + 90 = 124, so the last card can be scrolled
    // clear of the bottom edge.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 90;
}

// Pages and title keys are matched by position, so the outgoing list has to stay first in both.
MarketsPlayTradesProposalsListsContainer::MarketsPlayTradesProposalsListsContainer(
    std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
    std::shared_ptr<MarketsPlayTradesProposalsListController> incoming)
    : MarketsPlayMovementsContainerController(
          {std::move(outgoing), std::move(incoming)},
          {"markets_play.trades.proposal_list.outgoing", "markets_play.trades.proposal_list.incoming"}) {}

namespace {

using TradesMovementRow = MarketsPlayTradesProposalTableCellViewModel;

// Builds the closures through which the shared search list reaches this market. The market key is
// still empty at this point and is filled when the item arrives, so the closures keep the pointer
// and read the pair at each call; copying the strings here would freeze them empty. Repository,
// use cases and league repository must not be null.
MarketsPlayKindSearchPolicy tradesMovementsPolicy(std::shared_ptr<std::pair<std::string, std::string>> marketKey,
                                                  std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
                                                  std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases,
                                                  MarketsPlayTradesMovementsListViewModel::Router router) {
    MarketsPlayKindSearchPolicy policy;
    policy.loadFirstPage = [repository, useCases] {
        return marketsPlayAnswerAs<BuildRows>(repository->loadFirstPage(),
                                              [useCases](const Records& records) { return tradesCards(useCases, records); });
    };
    policy.loadNextPage = [repository, useCases] { return tradesNextPage(*repository, useCases); };
    policy.hasNextPage = [repository] { return repository->hasNextPage(); };
    policy.isLoading = [repository] { return repository->isLoading(); };
    // Answers not with rows but with a function that opens the team's page, which leaves it to the
    // search list when to navigate.
    policy.loadTeam = [marketKey, repository, useCases, router](std::int64_t teamId) {
        return marketsPlayAnswerAs<std::function<void()>>(
            repository->teamMovements(marketKey->first, marketKey->second, teamId),
            [useCases, router, teamId](const MarketsPlayTradesProposalsListResponseDTO& record) {
                // Copied into shared ownership because the record is only a reference during this
                // call, while the function may run after it and the route carries the page
                // further.
                auto page = std::make_shared<const MarketsPlayTradesProposalsListResponseDTO>(record);
                return std::function<void()>([useCases, router, teamId, page]() mutable {
                    // The team is looked up when the function runs; if the league does not know
                    // the id, nothing opens.
                    if (auto team = useCases->leagueRepository->team(teamId))
                        router.trigger(MarketsPlayTradesRoute::teamDetail(page, *team));
                });
            });
    };
    policy.teams = [marketKey, useCases] { return useCases->leagueRepository->teams(marketKey->first); };
    policy.errorText = [](const fnd::Error& error) { return marketsErrorMessage(error); };
    policy.noMovementsText = localizedString("markets_play.empty.movements");
    policy.searchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    return policy;
}

MarketsPlayKindTeamSearchScreen tradesMovementsScreen() {
    MarketsPlayKindTeamSearchScreen screen;
    screen.typeName = MarketsPlayTradesMovementsListController::typeName;
    screen.outletPrefix = "MarketsPlayTradesMovementsList";
    screen.screenName = analyticsName<MarketsType::trades, MarketsScreen::movementsClosed>();
    screen.background = "surface";
    // The same cell has a height of 216 in MarketsPlayTradesProposalCardsSource too, so the two
    // numbers have to change together.
    screen.movementHeight = 216;
    screen.debounce = std::chrono::milliseconds(200);
    screen.clearsTabBar = true;
    screen.registerMovementCell = marketsPlayRegisterRows<MarketsPlayTradesProposalTableCell>;
    // The cast holds because the movement rows of this list come from marketsPlayTradesCardRows,
    // which stores each card as a TradesMovementRow.
    screen.movementCell = [](ui::TableView& table, ui::IndexPath path,
                             const MarketsPlayKindSearchRow& row) -> std::shared_ptr<ui::TableViewCell> {
        return marketsPlayConfiguredRow<MarketsPlayTradesProposalTableCell>(table, path, row.as<TradesMovementRow>());
    };
    return screen;
}

} // namespace

// Makes one shared, constant row per card, in the order the use cases return them. The pointer is
// used only during the call, and null gives no rows.
MarketsPlayKindSearchPolicy::Rows marketsPlayTradesCardRows(const MarketsPlayTradesProposalsListUseCases* useCases,
                                                            const std::vector<MarketsPlayTradesProposalDTO>& records) {
    MarketsPlayKindSearchPolicy::Rows rows;
    if (!useCases) return rows;
    for (auto& card : useCases->cards(records)) rows.push_back(std::make_shared<const TradesMovementRow>(std::move(card)));
    return rows;
}

// Makes the empty market key and passes it to the private constructor. The base needs the finished
// policy before the body can subscribe to the item, so both must be given the same pair from
// outside.
MarketsPlayTradesMovementsListViewModel::MarketsPlayTradesMovementsListViewModel(
    rx::Observable<MarketsPlayTradesItem> marketItem, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesProposalsListUseCases> cases, Router strong)
    : MarketsPlayTradesMovementsListViewModel(std::make_shared<std::pair<std::string, std::string>>(), std::move(marketItem),
                                              std::move(repository), std::move(cases), std::move(strong)) {}

MarketsPlayTradesMovementsListViewModel::MarketsPlayTradesMovementsListViewModel(
    std::shared_ptr<std::pair<std::string, std::string>> marketKey, rx::Observable<MarketsPlayTradesItem> item,
    std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesProposalsListUseCases> cases, Router router)
    : MarketsPlayKindTeamSearchListViewModel(tradesMovementsPolicy(marketKey, repository, cases, router)) {
    // Each new item overwrites the pair in place, so the next team search or team list uses the
    // current market without a new policy.
    item.subscribe([marketKey](const MarketsPlayTradesItem& value) {
            *marketKey = {value.division, value.id};
        })
        .disposed(disposeBag_);
    // A copy of the relay reaches the same subscribers, and capturing it avoids capturing `this`
    // in a subscription that the object itself owns.
    auto proposals = selectedProposal;
    selectedMovement.asObservable()
        .subscribe([proposals](const MarketsPlayKindMovementRow& row) {
            // A row that is no trade card yields null and is ignored. A card goes on through
            // selectedProposal, so both ways of choosing share the one subscription that opens the
            // detail.
            if (const auto* card = marketsPlayKindRowAs<TradesMovementRow>(row)) proposals.accept(card->proposal);
        })
        .disposed(disposeBag_);
    tradesOpenChosen(selectedProposal, router, disposeBag_);
}

MarketsPlayTradesMovementsListViewModel::~MarketsPlayTradesMovementsListViewModel() = default;

// Bases are initialized before members, so the base has taken its copy of the model by the time it
// is moved into viewModel.
MarketsPlayTradesMovementsListController::MarketsPlayTradesMovementsListController(
    std::shared_ptr<MarketsPlayTradesMovementsListViewModel> model)
    : MarketsPlayKindTeamSearchListController(tradesMovementsScreen(), model), viewModel(std::move(model)) {}

// Starts from the records the repository already holds and asks for no first page, so the
// repository has to be filled beforehand. A null repository gives an empty page without a next
// one. The closures copy the pointer before networkRepository, initialized after the base, takes
// it by move.
MarketsPlayTradesTeamMovementsViewModel::MarketsPlayTradesTeamMovementsViewModel(
    const MarketsTeam& team, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesProposalsListUseCases> cases, Router strong)
    : MarketsPlayKindTeamPageViewModel(
          {[repository] { return repository && repository->hasNextPage(); }, [repository] { return repository->isLoading(); },
           [repository, cases] { return tradesNextPage(*repository, cases); },
           localizedString("markets_play.no_movements_available")},
          marketsPlayTradesCardRows(cases.get(), repository ? repository->items() : Records{})),
      tableHeaderViewModel{team.logoURL, team.name, team.managerName, std::nullopt},
      title(team.name),
      networkRepository(std::move(repository)) {
    tradesOpenChosen(selectedProposal, std::move(strong), disposeBag_);
}

MarketsPlayTradesTeamMovementsViewModel::~MarketsPlayTradesTeamMovementsViewModel() = default;

// Turns the base's untyped rows back into card values, which is what the shared card source of the
// table works with. Rows of another type are left out.
rx::Observable<Cards> MarketsPlayTradesTeamMovementsViewModel::dataSource() const {
    return rows().map([](const Rows& rows) {
        Cards cards;
        for (const auto& row : rows)
            if (const auto* card = marketsPlayKindRowAs<TradesMovementRow>(row)) cards.push_back(*card);
        return cards;
    });
}

struct MarketsPlayTradesTeamMovementsController::State : MarketsPlayTradesProposalCardsSource {};

MarketsPlayTradesTeamMovementsController::MarketsPlayTradesTeamMovementsController(
    std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> model)
    : MarketsPlayKindMovementPageController({.typeName = typeName,
                                             .outletPrefix = "MarketsPlayTradesTeamMovements",
                                             .headerTakesWidth = true,
                                             .barFollowsPage = true}),
      viewModel(std::move(model)),
      state_(std::make_shared<State>()) {}

MarketsPlayTradesTeamMovementsController::~MarketsPlayTradesTeamMovementsController() = default;

void MarketsPlayTradesTeamMovementsController::setupRows() {
    tableView->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    // The first rows came with the view model, so there is nothing to wait for at the start;
    // bindOutputs then leaves the spinner to showActivityIndicator.
    activityIndicator->stopAnimating();
}

void MarketsPlayTradesTeamMovementsController::bindOutputs() {
    tableViewHeader->configure(viewModel->tableHeaderViewModel);
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayTradesTeamMovementsController::bindInputs() {
    // Held weakly so that the paging callback does not keep the view model alive; once it is gone,
    // reaching the bottom does nothing.
    std::weak_ptr<MarketsPlayTradesTeamMovementsViewModel> weakModel = viewModel;
    bindNextPage([weakModel] {
        if (auto m = weakModel.lock()) m->loadNext.accept(rx::Void{});
    });
    // A tapped card's proposal goes to the relay that the view model's constructor has already
    // tied to the router.
    disposeBag.insert(state_->selected.asObservable().bind(viewModel->selectedProposal));
}

} // namespace drovo
