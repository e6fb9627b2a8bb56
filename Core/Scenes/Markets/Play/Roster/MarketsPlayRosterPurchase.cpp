#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchase.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error, bool noRows) {
    if (error) return {marketsErrorMessage(*error), "markets_placeholder_error", false};
    if (noRows) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {"", "", true};
}

struct MarketsPlayRosterPurchaseViewModel::Outputs {
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
};

MarketsPlayRosterPurchaseViewModel::MarketsPlayRosterPurchaseViewModel(
    std::shared_ptr<MarketsPlayRosterPurchaseRepository> purchases, std::shared_ptr<const MarketsLeagueRepository> league,
    std::shared_ptr<const MarketsUserRepository> user, std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel, std::string divisionCode,
    std::int64_t team, ui::StrongRouter<MarketsPlayRosterRoute> router)
    : selectedPlayers(MarketsPlayRosterPurchaseSelection{}), filter(std::move(freeAgentsFilter)),
      filterViewModel(std::move(freeAgentsFilterViewModel)), leagueRepository(std::move(league)),
      repository(std::move(purchases)), userRepository(std::move(user)), division(std::move(divisionCode)),
      teamId(team), outputs_(std::make_shared<Outputs>()) {
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Agents = std::shared_ptr<const Players>;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;
    using Load = fnd::Result<Players>;
    auto outputs = outputs_;
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;

    // A newer refresh drops the load still running.
    auto repo = repository;
    const auto code = division;
    auto loads = refreshData.asObservable()
                     .flatMapLatest([repo, code, isVelandra](const rx::Void&) {
                         if (!repo) return rx::Observable<Load>::just(Load(Players{}));
                         return repo->getFreeAgents(code, isVelandra);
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

    // The engine is touched on this queue only.
    auto serial = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial",
                                                                     dispatch::QoS::userInteractive);
    auto engine = filter;
    auto written = std::make_shared<Agents>();
    auto choices = rx::ReplaySubject<Batch>::create(1);
    if (filterViewModel)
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
        .map([leagues, isVelandra](
                 const std::tuple<std::shared_ptr<const Visible>, MarketsPlayRosterPurchaseSelection>& input) {
            const auto& [shown, selection] = input;
            const auto limit = leagues ? leagues->underLimit() : std::nullopt;
            Rows rows;
            rows.reserve(shown->players.size());
            for (const auto& player : shown->players)
                rows.emplace_back(player, isVelandra, shown->current, shown->fallback, limit, selection.count(player) > 0);
            return rows;
        })
        .subscribe([outputs](const Rows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag_);

    rx::combineLatest(errors.asObservable(), visible.map([](const std::shared_ptr<const Visible>& shown) {
                                                     return shown->players.empty();
                                                 }).startWith(false))
        .map([](const std::tuple<std::optional<fnd::Error>, bool>& input) {
            return marketsPlayRosterPurchaseEmptyViewModel(std::get<0>(input), std::get<1>(input));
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
            auto chosen = selection.value();
            if (!chosen.erase(player)) chosen.insert(player);
            selection.accept(std::move(chosen));
        })
        .disposed(disposeBag_);
    cartButtonTapped.asObservable()
        .subscribe([selection, router, team](const rx::Void&) mutable {
            if (selection.value().empty()) return;
            router.trigger(MarketsPlayRosterRoute::cart(selection, team));
        })
        .disposed(disposeBag_);
}

MarketsPlayRosterPurchaseViewModel::~MarketsPlayRosterPurchaseViewModel() = default;

rx::Observable<bool> MarketsPlayRosterPurchaseViewModel::areFiltersHidden() const {
    return rx::Observable<bool>::just(false);
}
rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> MarketsPlayRosterPurchaseViewModel::cartButtonViewModel()
    const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayRosterPurchaseSelection& s) {
            return MarketsPlayFreeAgentsShoppingCartButtonViewModel(static_cast<std::int64_t>(s.size()));
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayRosterPurchaseViewModel::Rows> MarketsPlayRosterPurchaseViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayRosterPurchaseViewModel::showActivityIndicator() const {
    return rx::Observable<bool>::just(false);
}

// ---- screen

struct MarketsPlayRosterPurchaseController::State : ui::TableViewDataSource, ui::TableViewDelegate {
    MarketsPlayRosterPurchaseViewModel::Rows rows;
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

MarketsPlayRosterPurchaseController::MarketsPlayRosterPurchaseController(
    std::shared_ptr<MarketsPlayRosterPurchaseViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(typeName) + ".cartButton";
}

MarketsPlayRosterPurchaseController::~MarketsPlayRosterPurchaseController() = default;

void MarketsPlayRosterPurchaseController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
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

void MarketsPlayRosterPurchaseController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    BaseXIBController::viewWillAppear(animated);
}

void MarketsPlayRosterPurchaseController::bindOutputs() {
    if (viewModel->filterViewModel) filterView->configure(viewModel->filterViewModel);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    viewModel->dataSource()
        .subscribe([weakState, weakTable](const MarketsPlayRosterPurchaseViewModel::Rows& rows) {
            auto state = weakState.lock();
            auto table = weakTable.lock();
            if (!state || !table) return;
            state->rows = rows;
            table->reloadData();
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayFreeAgentsShoppingCartButton> weakCart = cartButton;
    viewModel->cartButtonViewModel()
        .subscribe([weakCart](const MarketsPlayFreeAgentsShoppingCartButtonViewModel& model) {
            if (auto cart = weakCart.lock()) cart->configure(model);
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
            if (auto filterBar = weakFilter.lock()) filterBar->setHidden(hidden);
        })
        .disposed(disposeBag);
}

void MarketsPlayRosterPurchaseController::bindInputs() {
    state_->selected.asObservable().bind(viewModel->selectedPlayer).disposed(disposeBag);
    auto taps = viewModel->cartButtonTapped;
    cartButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

} // namespace drovo
