/*
 * Runs the sent and received proposal lists, from loading pages to showing cards. The view model
 * turns its input relays into repository loads, maps the records to cards and publishes the
 * results through replaying subjects in a shared State. The controller binds those outputs to the
 * table and the empty view, and forwards scrolling, appearance, foreground return and card taps
 * back to the relays. The market item gates it all: reloads are dropped until one has arrived that
 * is running and in the user's division.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListsContainer.hpp"

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCardsSource.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using Records = MarketsPlayTradesProposalsListRepository::Records;
using Cards = MarketsPlayTradesProposalsListViewModel::Cards;

} // namespace

// Shared by the view model's subscriptions. The subjects replay one value, so a controller that
// binds after the first item or load still gets the latest state.
struct MarketsPlayTradesProposalsListViewModel::State {
    rx::ReplaySubject<Cards> cards = rx::ReplaySubject<Cards>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> empty = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> refreshing = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> refreshEnabled = rx::ReplaySubject<bool>::create(1);
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    std::optional<MarketsPlayTradesItem> item;
    bool otherDivision = false;
    // Set by a failed reload and cleared by the next successful one. The cards already published
    // stay as they are meanwhile.
    std::optional<fnd::Error> failure;
    bool hasCards = false;

    // Gates reloads and the pull control. False before the first item, and false for a running
    // market in another division.
    bool isActive() const { return item && item->state() == MarketsPlayGenericState::running && !otherDivision; }

    // Picks the empty state by priority: failure first, then a market that is not running, then a
    // running one without cards. A closed market whose last reload failed therefore shows the
    // error. With a running market and cards, the default model is sent, replacing an earlier
    // message. Call it after item, failure or hasCards changes, since it only reads them.
    void updateEmpty() {
        if (!item) return;
        MarketsPlayEmptyViewModel model;
        const auto state = item->state();
        if (failure) model = {marketsErrorMessage(*failure), "markets_placeholder_error", false};
        else if (state != MarketsPlayGenericState::running)
            model = MarketsPlayEmptyViewModel::cart(state, otherDivision, localizedString("markets_play.empty.closed_generic"));
        else if (!hasCards) model = {"Nessuna proposta da visualizzare", "markets_placeholder_cart", false};
        empty.onNext(model);
    }
};

MarketsPlayTradesProposalsListViewModel::MarketsPlayTradesProposalsListViewModel(
    rx::Observable<MarketsPlayTradesItem> item, std::shared_ptr<MarketsPlayTradesProposalsListRepository> list,
    Router strong, std::shared_ptr<MarketsPlayTradesProposalsListUseCases> listUseCases, bool sent)
    : analyticsIdentifier(sent ? "mkt_tra_sent_proposal" : "mkt_tra_received_proposal"), repository(std::move(list)),
      router(std::move(strong)), useCases(std::move(listUseCases)), isSent(sent), state_(std::make_shared<State>()) {
    // The callbacks hold the state weakly and lock it on each event, so a subscription or a load
    // in flight does not keep it alive once the view model is gone.
    std::weak_ptr<State> weakState = state_;
    auto cases = useCases;
    // Without use cases the records map to no cards.
    auto toCards = [cases, sent](const Records& records) { return cases ? cases->cards(records, sent) : Cards{}; };

    disposeBag_.insert(item.subscribe([weakState, cases](const MarketsPlayTradesItem& value) {
        auto state = weakState.lock();
        if (!state) return;
        state->item = value;
        // With no use cases or no user repository, the item counts as being in the user's own
        // division. This must be set before isActive is read on the next line.
        state->otherDivision = cases && cases->userRepository && cases->userRepository->isOtherDivision(value);
        state->refreshEnabled.onNext(state->isActive());
        state->updateEmpty();
    }));

    // A reload from the table's pull shows only its own spinner.
    auto reloads = rx::merge(refreshData.asObservable().map([](const rx::Void&) { return true; }),
                             refreshFromRefreshControl.asObservable().map([](const rx::Void&) { return false; }))
                       .filter([weakState](bool overlay) {
                           // This filter also raises the overlay, and only after the gate has
                           // passed. Raising it earlier would leave it up for a dropped reload, as
                           // only a load outcome lowers it.
                           auto state = weakState.lock();
                           if (!state || !state->isActive()) return false;
                           if (overlay) state->overlay.onNext(true);
                           return true;
                       });
    auto source = repository;
    using Outcome = fnd::Result<Records>;
    // A failure arrives as a value inside Outcome, not as an rx error, which would end the
    // subscription and leave later reloads without effect.
    disposeBag_.insert(reloads
                           .flatMapLatest([source](bool) {
                               if (!source) return rx::Observable<Outcome>::never();
                               return source->loadFirstPage();
                           })
                           .subscribe([weakState, toCards](const Outcome& outcome) {
                               auto state = weakState.lock();
                               if (!state) return;
                               if (outcome.isFailure()) {
                                   state->failure = outcome.error();
                               } else {
                                   state->failure.reset();
                                   auto cards = toCards(outcome.value());
                                   // Has to be read before the move on the next line, after which
                                   // the contents of cards can't be relied on.
                                   state->hasCards = !cards.empty();
                                   state->cards.onNext(std::move(cards));
                               }
                               state->refreshing.onNext(false);
                               state->overlay.onNext(false);
                               // Comes last because it reads the failure and hasCards values
                               // settled above.
                               state->updateEmpty();
                           }));

    // A bottom reached while a page loads, or after the last page, is dropped. The filter also
    // rejects a null repository, which is why the next step can dereference it unchecked. The
    // cards published here replace the previous list; they are not appended to it.
    disposeBag_.insert(loadNext.asObservable()
                           .filter([source](const rx::Void&) { return source && source->hasNextPage() && !source->isLoading(); })
                           .flatMapLatest([source](const rx::Void&) { return source->loadNextPage(); })
                           .subscribe([weakState, toCards](const Records& records) {
                               auto state = weakState.lock();
                               if (!state) return;
                               auto cards = toCards(records);
                               state->hasCards = !cards.empty();
                               state->cards.onNext(std::move(cards));
                               state->refreshing.onNext(false);
                               state->updateEmpty();
                           }));

    // A raw pointer works here because the view model can't be copied and the subscription sits in
    // its own disposeBag_. That bag is declared last, so it is destroyed first, before the router
    // the callback uses.
    auto* self = this;
    disposeBag_.insert(selectedProposal.asObservable().subscribe([self](const MarketsPlayTradesProposal& proposal) {
        self->router.trigger(MarketsPlayTradesRoute::proposalDetail(proposal));
    }));
}

MarketsPlayTradesProposalsListViewModel::~MarketsPlayTradesProposalsListViewModel() = default;

rx::Observable<Cards> MarketsPlayTradesProposalsListViewModel::dataSource() const {
    // A subscriber first gets an empty list and then the latest cards, if a load has already
    // published some. The table thus has a defined content before the first load ends.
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
rx::Observable<MarketsPlayTradesProposalsListViewModel::Toast> MarketsPlayTradesProposalsListViewModel::toastMessage() const {
    return rx::Observable<Toast>::just(std::nullopt);
}

// Serves as the table's data source and delegate, and keeps the notification observer tokens for
// as long as the controller's state lives.
struct MarketsPlayTradesProposalsListController::State : MarketsPlayTradesProposalCardsSource {
    std::vector<std::shared_ptr<void>> observations;
};

MarketsPlayTradesProposalsListController::MarketsPlayTradesProposalsListController(
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> model, std::shared_ptr<ui::RefreshControl> control)
    : BaseViewController(ClassName(typeName)), refreshControl(std::move(control)), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {}

MarketsPlayTradesProposalsListController::~MarketsPlayTradesProposalsListController() = default;

void MarketsPlayTradesProposalsListController::loadView() {
    const std::string p = std::string(typeName) + ".";
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("surface"));
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = p + "tableView";
    tableView->setBackgroundColor(assetColor("surface"));
    markets_layout::pinToSafeArea(tableView, *root);
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{});
    emptyView->accessibilityIdentifier = p + "emptyView";
    markets_layout::emptyStateOver(emptyView, *root, *tableView);
    setView(root);
}

// The cell class is registered before the data source is set, since the table needs it to create
// its first row.
void MarketsPlayTradesProposalsListController::viewDidLoad() {
    tableView->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    // The card's own height and its margins.
    tableView->rowHeight = 216;
    tableView->contentInset.bottom = 30;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    if (refreshControl) {
        refreshControl->accessibilityIdentifier = std::string(typeName) + ".refreshControl";
        refreshControl->setTintColor(assetColor("onSurface"));
    }
    BaseViewController::viewDidLoad();
}

void MarketsPlayTradesProposalsListController::bindOutputs() {
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    std::weak_ptr<ui::TableView> weakTable = tableView;
    std::weak_ptr<ui::RefreshControl> weakControl = refreshControl;
    // The flag is sent again with each market item, so repeats are filtered out to avoid attaching
    // the same control anew. Setting a null control takes the pull gesture away while the list may
    // not reload.
    viewModel->isRefreshControlEnabled()
        .distinctUntilChanged()
        .subscribe([weakTable, weakControl](bool enabled) {
            auto table = weakTable.lock();
            if (!table) return;
            table->setRefreshControl(enabled ? weakControl.lock() : nullptr);
        })
        .disposed(disposeBag);
    viewModel->isRefreshing()
        .subscribe([weakControl](bool refreshing) {
            auto control = weakControl.lock();
            if (!control) return;
            if (refreshing) control->beginRefreshing();
            else control->endRefreshing();
        })
        .disposed(disposeBag);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    // The overlay is the full-screen one here (the list has no spinner of its own).
    marketsPlayShowMovementFeedback(viewModel->showActivityIndicator(), viewModel->toastMessage(), disposeBag);
}

void MarketsPlayTradesProposalsListController::bindInputs() {
    // The closures in this method capture copies of the relays, not the view model, so they don't
    // extend its life. For the bottom of the table, the false passed to throttle drops late asks
    // instead of delivering them at the end of the window: of asks at 0, 200 and 600 ms, those at
    // 0 and 600 pass.
    auto next = viewModel->loadNext;
    // At most one page ask per half second, however the table bounces.
    ui::reachedBottom(tableView)
        .throttle(std::chrono::milliseconds(500), rx::MainScheduler::instance(), false)
        .subscribe([next](const rx::Void&) { next.accept(rx::Void{}); })
        .disposed(disposeBag);
    auto refresh = viewModel->refreshData;
    if (refreshControl)
        refreshControl->addAction(ui::ControlEvent::valueChanged, [refresh](ui::Control&) { refresh.accept(rx::Void{}); });
    state_->observations.push_back(fnd::NotificationCenter::defaultCenter().addObserver(
        ui::Notifications::willEnterForeground, nullptr, [refresh](const fnd::Notification&) { refresh.accept(rx::Void{}); }));
    // Hands a tapped card's proposal to the view model, whose own subscription opens the detail
    // route.
    auto selected = viewModel->selectedProposal;
    state_->selected.asObservable().subscribe([selected](const MarketsPlayTradesProposal& p) { selected.accept(p); })
        .disposed(disposeBag);
}

void MarketsPlayTradesProposalsListController::viewWillAppear(bool animated) {
    // The relay does not replay, but nothing is lost: the view model subscribed to it in its
    // constructor. Coming back from a proposal's detail passes here too, so the list is asked to
    // reload then.
    viewModel->refreshData.accept(rx::Void{});
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTradesProposalsListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    tableView->setFrame(view()->bounds());
    // Replaces the starting inset from viewDidLoad. The table fills the whole view, so this space
    // lets the last card scroll clear of the bottom edge; a safe area of 34 gives 124. It is
    // computed on each layout because the safe area can change, for example on rotation.
    tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 90;
}

// Controllers and title keys are matched by position, so both lists must keep the same order.
MarketsPlayTradesProposalsListsContainer::MarketsPlayTradesProposalsListsContainer(
    std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
    std::shared_ptr<MarketsPlayTradesProposalsListController> incoming)
    : MarketsPlayMovementsContainerController(
          {std::move(outgoing), std::move(incoming)},
          {"markets_play.trades.proposal_list.outgoing", "markets_play.trades.proposal_list.incoming"}) {}

} // namespace drovo
