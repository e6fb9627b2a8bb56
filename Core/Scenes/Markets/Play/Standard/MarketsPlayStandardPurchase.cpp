#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchase.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

bool marketsStandardPurchaseIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

bool marketsStandardSelects(const MarketsPlayStandardSelection& selection, std::int64_t id) {
    return std::any_of(selection.begin(), selection.end(), [id](const MarketsPlayGenericFreeAgent& p) { return p.id == id; });
}

} // namespace

MarketsPlayStandardSelection marketsPlayStandardToggle(MarketsPlayStandardSelection selection,
                                                      const MarketsPlayGenericFreeAgent& player) {
    const auto removed = std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (removed == 0) selection.insert(player);
    return selection;
}

struct MarketsPlayStandardPurchaseViewModel::Outputs {
    rx::BehaviorRelay<bool> areFiltersHidden{false};
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
    rx::BehaviorRelay<MarketsPlayGenericState> state{MarketsPlayGenericState::running};
};

MarketsPlayStandardPurchaseViewModel::MarketsPlayStandardPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsPlayStandardRepository> standard,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel,
    ui::StrongRouter<MarketsPlayStandardRoute> router)
    : selectedPlayers(MarketsPlayStandardSelection{}), filter(std::move(freeAgentsFilter)),
      filterViewModel(std::move(freeAgentsFilterViewModel)), itemRelay(std::move(relay)), leagueRepository(std::move(league)),
      repository(std::move(standard)), userRepository(std::move(user)), outputs_(std::make_shared<Outputs>()) {
    using S = MarketsPlayGenericState;
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Agents = std::shared_ptr<const Players>;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;
    using Load = fnd::Result<Players>;
    auto outputs = outputs_;
    auto states = rx::combineLatest(refreshData.asObservable(), itemRelay.asObservable())
                      .map([](const std::tuple<rx::Void, MarketsPlayStandardItem>& input) { return std::get<1>(input).state(); })
                      .share();
    states.subscribe([outputs](S s) {
              outputs->state.accept(s);
              outputs->areFiltersHidden.accept(s != S::running);
          })
        .disposed(disposeBag_);

    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    auto items = itemRelay;
    auto repo = repository;
    auto loads = states.filter([](S s) { return s == S::running; })
                     .flatMapLatest([items, repo, isVelandra](S) {
                         const auto item = items.value();
                         return repo->getFreeAgents(item.division, item.id, isVelandra);
                     })
                     .share();
    // The error of the latest load, none after a success.
    auto errors = rx::BehaviorRelay<std::optional<fnd::Error>>(std::nullopt);
    loads.subscribe([errors](const Load& load) {
             errors.accept(load.isFailure() ? std::optional<fnd::Error>(load.error()) : std::nullopt);
         })
        .disposed(disposeBag_);
    auto agents = loads.compactMap([](const Load& load) -> std::optional<Agents> {
        if (load.isFailure()) return std::nullopt;
        return std::make_shared<const Players>(load.value());
    });

    // The engine is touched on this queue only: loads and batches reach it as copies.
    auto serial = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial",
                                                                     dispatch::QoS::userInteractive);
    auto engine = filter;
    auto written = std::make_shared<Agents>();
    auto choices = rx::ReplaySubject<Batch>::create(1);
    filterViewModel->actionsRelay()
        .asObservable()
        .subscribe([choices](const Batch& batch) { choices.onNext(batch); })
        .disposed(disposeBag_);
    struct Visible {
        Players players;
        MarketsPlayFreeAgentsSortingCriteria current = MarketsPlayFreeAgentsSortingCriteria::xevp;
        MarketsPlayFreeAgentsSortingCriteria fallback = MarketsPlayFreeAgentsSortingCriteria::xevp;
    };
    auto visible = rx::combineLatest(agents, choices.asObservable())
                       .observeOn(serial)
                       .map([engine, written](const std::tuple<Agents, Batch>& input) {
                           const auto& list = std::get<0>(input);
                           if (list != *written) {
                               engine->update(*list);
                               *written = list;
                           }
                           engine->apply(std::get<1>(input));
                           return std::make_shared<const Visible>(
                               Visible{engine->searchedPlayers(), engine->currentSorting(), engine->defaultSorting()});
                       })
                       .observeOn(rx::MainScheduler::instance());
    auto leagues = leagueRepository;
    rx::combineLatest(visible, selectedPlayers.asObservable())
        .map([leagues, isVelandra](const std::tuple<std::shared_ptr<const Visible>, MarketsPlayStandardSelection>& input) {
            const auto& [shown, selection] = input;
            const auto limit = leagues ? leagues->underLimit() : std::nullopt;
            Rows rows;
            rows.reserve(shown->players.size());
            for (const auto& player : shown->players)
                rows.emplace_back(player, isVelandra, shown->current, shown->fallback, limit,
                                  marketsStandardSelects(selection, player.id));
            return rows;
        })
        .subscribe([outputs](const Rows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag_);

    auto users = userRepository;
    rx::combineLatest(states, outputs->rows.asObservable().map([](const Rows& r) { return r.empty(); }),
                      errors.asObservable())
        .map([items, users](const std::tuple<S, bool, std::optional<fnd::Error>>& input) {
            const auto& [state, noRows, error] = input;
            const bool other = users && users->isOtherDivision(items.value());
            return marketsPlayQuotationPurchaseEmptyViewModel(state, other, noRows, error);
        })
        .subscribe([outputs](const MarketsPlayEmptyViewModel& model) { outputs->empty.accept(model); })
        .disposed(disposeBag_);

    // Toggles follow one another in the order of the taps.
    auto toggles = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial",
                                                                      dispatch::QoS::userInteractive);
    auto selection = selectedPlayers;
    selectedPlayer.asObservable()
        .observeOn(toggles)
        .subscribe([selection](const MarketsPlayGenericFreeAgent& player) {
            selection.accept(marketsPlayStandardToggle(selection.value(), player));
        })
        .disposed(disposeBag_);
    cartButtonTapped.asObservable()
        .subscribe([selection, router](const rx::Void&) mutable {
            if (selection.value().empty()) return;
            router.trigger(MarketsPlayStandardRoute::cart(selection));
        })
        .disposed(disposeBag_);
}

MarketsPlayStandardPurchaseViewModel::~MarketsPlayStandardPurchaseViewModel() = default;

rx::Observable<bool> MarketsPlayStandardPurchaseViewModel::areFiltersHidden() const {
    return outputs_->areFiltersHidden.asObservable();
}
rx::Observable<std::int64_t> MarketsPlayStandardPurchaseViewModel::cartCount() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayStandardSelection& s) { return static_cast<std::int64_t>(s.size()); })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayStandardPurchaseViewModel::Rows> MarketsPlayStandardPurchaseViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayStandardPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayStandardPurchaseViewModel::showActivityIndicator() const {
    return rx::Observable<bool>::just(false);
}
rx::Observable<MarketsPlayGenericState> MarketsPlayStandardPurchaseViewModel::state() const {
    return outputs_->state.asObservable();
}

struct MarketsPlayStandardPurchaseController::State : ui::TableViewDataSource, ui::TableViewDelegate {
    MarketsPlayStandardPurchaseViewModel::Rows rows;
    rx::PublishRelay<MarketsPlayGenericFreeAgent> selected;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell(MarketsPlayQuotationPurchaseCell::typeName, path);
        if (auto row = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCell>(cell);
            row && path.item < static_cast<int>(rows.size()))
            row->configure(rows[static_cast<std::size_t>(path.item)]);
        return cell;
    }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        if (path.item < static_cast<int>(rows.size())) selected.accept(rows[static_cast<std::size_t>(path.item)].player());
    }
};

MarketsPlayStandardPurchaseController::MarketsPlayStandardPurchaseController(
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> model)
    : BaseViewController(ClassName(typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(typeName) + ".cartButton";
}

MarketsPlayStandardPurchaseController::~MarketsPlayStandardPurchaseController() = default;

void MarketsPlayStandardPurchaseController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    // The list starts under the bar's closed rows; the bar covers it while a panel is open.
    constexpr double listTop = MarketsPlayFreeAgentsFilterView::closedHeight;
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, listTop, 390, 844 - listTop}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableView->rowHeight = 80;
    tableView->registerClass<MarketsPlayQuotationPurchaseCell>(MarketsPlayQuotationPurchaseCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    tableView->contentInset = {0, 0, 30, 0};
    filterView = std::make_shared<MarketsPlayFreeAgentsFilterView>(ui::Rect{0, 0, 390, listTop});
    filterView->accessibilityIdentifier = std::string(typeName) + ".filterView";
    filterView->setThirdButton(cartButton);
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{0, listTop, 390, 400});
    emptyView->accessibilityIdentifier = std::string(typeName) + ".emptyView";
    root->addSubview(tableView);
    root->addSubview(emptyView);
    root->addSubview(filterView);
    setView(root);
}

void MarketsPlayStandardPurchaseController::bindOutputs() {
    filterView->configure(viewModel->filterViewModel);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    viewModel->dataSource()
        .subscribe([weakState, weakTable](const MarketsPlayStandardPurchaseViewModel::Rows& rows) {
            auto state = weakState.lock();
            auto table = weakTable.lock();
            if (!state || !table) return;
            state->rows = rows;
            table->reloadData();
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayFreeAgentsShoppingCartButton> weakCart = cartButton;
    viewModel->cartCount()
        .subscribe([weakCart](std::int64_t count) {
            if (auto cart = weakCart.lock()) cart->configure(MarketsPlayFreeAgentsShoppingCartButtonViewModel(count));
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayEmptyView> weakEmpty = emptyView;
    viewModel->emptyViewModel()
        .subscribe([weakEmpty](const MarketsPlayEmptyViewModel& model) {
            if (auto empty = weakEmpty.lock()) empty->configure(model);
        })
        .disposed(disposeBag);
    viewModel->showActivityIndicator()
        .distinctUntilChanged()
        .subscribe([](bool show) {
            if (show)
                ActivityIndicatorView::shared()->show();
            else
                ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakFilter = filterView;
    viewModel->areFiltersHidden()
        .subscribe([weakFilter](bool hidden) {
            if (auto filter = weakFilter.lock()) filter->setHidden(hidden);
        })
        .disposed(disposeBag);
}

void MarketsPlayStandardPurchaseController::bindInputs() {
    state_->selected.asObservable().bind(viewModel->selectedPlayer).disposed(disposeBag);
    auto taps = viewModel->cartButtonTapped;
    cartButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

void MarketsPlayStandardPurchaseController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsStandardPurchaseIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayStandardPurchaseController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (tableView) tableView->contentInset.bottom = view()->safeAreaInsets().bottom + 30;
}

} // namespace drovo
