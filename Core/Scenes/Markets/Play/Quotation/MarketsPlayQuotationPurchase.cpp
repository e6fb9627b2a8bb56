#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/AssetColor.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

bool marketsQuotationPurchaseIsPhone() {
    return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone;
}

void marketsQuotationOverlay(bool show) {
    if (show)
        ActivityIndicatorView::shared()->show();
    else
        ActivityIndicatorView::shared()->hide();
}

// The selection's players per role for the summary: the four classic roles,
// or goalkeepers and movement players.
std::vector<std::int64_t> marketsQuotationSelectedPerRole(const MarketsPlayQuotationSelection& selection, bool isVelandra) {
    using R = MarketsPlayerRole;
    auto holds = [](const std::vector<R>& roles, R role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
    if (isVelandra) {
        std::int64_t keepers = 0;
        for (const auto& player : selection) keepers += holds(player.velandraRoles, R::Por) ? 1 : 0;
        return {keepers, static_cast<std::int64_t>(selection.size()) - keepers};
    }
    std::vector<std::int64_t> counts(4, 0);
    const R roles[] = {R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};
    for (const auto& player : selection)
        for (std::size_t i = 0; i < 4; ++i) counts[i] += holds(player.classicRoles, roles[i]) ? 1 : 0;
    return counts;
}

} // namespace

MarketsPlayQuotationPurchaseCellViewModel::MarketsPlayQuotationPurchaseCellViewModel(
    const MarketsPlayGenericFreeAgent& player, bool isVelandra, MarketsPlayFreeAgentsSortingCriteria currentSorting,
    MarketsPlayFreeAgentsSortingCriteria defaultSorting, std::optional<std::int64_t> underAgeLimit, bool isSelected)
    : row(player, isVelandra, currentSorting, defaultSorting, underAgeLimit),
      state(isSelected ? MarketsPlayQuotationPurchasePlayerState::selected : MarketsPlayQuotationPurchasePlayerState::normal) {
    row.playerViewModel = MarketsPlayPlayerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05));
    if (row.underViewModel && underAgeLimit) row.underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

void MarketsPlayQuotationPurchaseCell::configure(const MarketsPlayQuotationPurchaseCellViewModel& model) {
    MarketsPlayGenericPurchaseCell::configure(model.row);
    state = model.state;
    const bool selected = model.state == MarketsPlayQuotationPurchasePlayerState::selected;
    auto& content = *contentView();
    content.layer().borderWidth = 1;
    content.layer().borderColor = selected ? assetColor("secondary") : ui::Color::clear();
    content.setBackgroundColor(assetColor(selected ? "secondaryContainer" : "surface"));
    thirdStatisticsLabel->textColor = assetColor(selected ? "onSecondary" : "primary");
}

MarketsPlayQuotationSelection marketsPlayQuotationToggle(MarketsPlayQuotationSelection selection,
                                                        const MarketsPlayGenericFreeAgent& player) {
    const auto before = selection.size();
    std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (selection.size() == before) selection.push_back(player);
    return selection;
}

MarketsPlayEmptyViewModel marketsPlayQuotationPurchaseEmptyViewModel(MarketsPlayGenericState state, bool isOtherDivision,
                                                                    bool noRows, const std::optional<fnd::Error>& loadError) {
    using S = MarketsPlayGenericState;
    if (loadError) return {marketsErrorMessage(*loadError), "markets_placeholder_error", false};
    if (state != S::running) {
        if (isOtherDivision) return {"Non puoi partecipare al mercato di un'altra divisione", "markets_placeholder_cart", false};
        return {localizedString(state == S::paused ? "markets_play.empty.paused_generic" : "markets_play.empty.closed_purchase"),
                "markets_placeholder_cart", false};
    }
    if (noRows) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {};
}

struct MarketsPlayQuotationPurchaseViewModel::Outputs {
    rx::BehaviorRelay<bool> areFiltersHidden{false};
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
    rx::BehaviorRelay<MarketsPlayGenericState> state{MarketsPlayGenericState::running};
};

MarketsPlayQuotationPurchaseViewModel::MarketsPlayQuotationPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlayQuotationItem> relay, std::shared_ptr<MarketsPlayQuotationRepository> quotation,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel,
    ui::StrongRouter<MarketsPlayQuotationRoute> router)
    : selectedPlayers(MarketsPlayQuotationSelection{}), itemRelay(std::move(relay)), repository(std::move(quotation)),
      leagueRepository(std::move(league)), userRepository(std::move(user)), filter(std::move(freeAgentsFilter)),
      filterViewModel(std::move(freeAgentsFilterViewModel)), outputs_(std::make_shared<Outputs>()) {
    using S = MarketsPlayGenericState;
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Agents = std::shared_ptr<const Players>;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;
    using Load = fnd::Result<Players>;
    auto outputs = outputs_;
    auto states = rx::combineLatest(refreshData.asObservable(), itemRelay.asObservable())
                      .map([](const std::tuple<rx::Void, MarketsPlayQuotationItem>& input) { return std::get<1>(input).state(); })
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
    // The error of the latest load, none after a success; the state's change clears nothing.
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
        MarketsPlayFreeAgentsSortingCriteria current = MarketsPlayFreeAgentsSortingCriteria::quotation;
        MarketsPlayFreeAgentsSortingCriteria fallback = MarketsPlayFreeAgentsSortingCriteria::quotation;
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
        .map([leagues, isVelandra](const std::tuple<std::shared_ptr<const Visible>, MarketsPlayQuotationSelection>& input) {
            const auto& [shown, selection] = input;
            const auto limit = leagues ? leagues->underLimit() : std::nullopt;
            Rows rows;
            rows.reserve(shown->players.size());
            for (const auto& player : shown->players) {
                const bool chosen = std::any_of(selection.begin(), selection.end(),
                                                [&](const MarketsPlayGenericFreeAgent& p) { return p.id == player.id; });
                rows.emplace_back(player, isVelandra, shown->current, shown->fallback, limit, chosen);
            }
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
            selection.accept(marketsPlayQuotationToggle(selection.value(), player));
        })
        .disposed(disposeBag_);
    cartButtonTapped.asObservable()
        .subscribe([selection, router](const rx::Void&) mutable {
            if (selection.value().empty()) return;
            router.trigger(MarketsPlayQuotationRoute::cart(selection));
        })
        .disposed(disposeBag_);
}

MarketsPlayQuotationPurchaseViewModel::~MarketsPlayQuotationPurchaseViewModel() = default;

rx::Observable<bool> MarketsPlayQuotationPurchaseViewModel::areFiltersHidden() const {
    return outputs_->areFiltersHidden.asObservable();
}
rx::Observable<std::int64_t> MarketsPlayQuotationPurchaseViewModel::cartCount() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayQuotationSelection& s) { return static_cast<std::int64_t>(s.size()); })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayQuotationPurchaseViewModel::Rows> MarketsPlayQuotationPurchaseViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayQuotationPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayGenericState> MarketsPlayQuotationPurchaseViewModel::state() const {
    return outputs_->state.asObservable();
}

struct MarketsPlayQuotationPurchaseController::State : ui::TableViewDataSource, ui::TableViewDelegate {
    MarketsPlayQuotationPurchaseViewModel::Rows rows;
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

MarketsPlayQuotationPurchaseController::MarketsPlayQuotationPurchaseController(
    std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> model)
    : BaseViewController(ClassName(typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(typeName) + ".cartButton";
}

MarketsPlayQuotationPurchaseController::~MarketsPlayQuotationPurchaseController() = default;

void MarketsPlayQuotationPurchaseController::loadView() {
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

void MarketsPlayQuotationPurchaseController::bindOutputs() {
    filterView->configure(viewModel->filterViewModel);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    viewModel->dataSource()
        .subscribe([weakState, weakTable](const MarketsPlayQuotationPurchaseViewModel::Rows& rows) {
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
    // The list loads without the overlay: nothing to show or hide here.
    std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakFilter = filterView;
    viewModel->areFiltersHidden()
        .subscribe([weakFilter](bool hidden) {
            if (auto filter = weakFilter.lock()) filter->setHidden(hidden);
        })
        .disposed(disposeBag);
}

void MarketsPlayQuotationPurchaseController::bindInputs() {
    state_->selected.asObservable().bind(viewModel->selectedPlayer).disposed(disposeBag);
    auto taps = viewModel->cartButtonTapped;
    cartButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

void MarketsPlayQuotationPurchaseController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (marketsQuotationPurchaseIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayQuotationPurchaseController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (tableView) tableView->contentInset.bottom = view()->safeAreaInsets().bottom + 30;
}

MarketsPlayQuotationPurchaseCartCellViewModel::MarketsPlayQuotationPurchaseCartCellViewModel(
    const MarketsPlayGenericFreeAgent& player, bool isVelandra, rx::PublishRelay<std::int64_t> removeRelay,
    std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)), playerName(player.playerName),
      teamName(player.teamName), playerValue(player.currentQuotation), playerId(player.id),
      playerCellButtonTapped(std::move(removeRelay)) {
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, false);
}

MarketsPlayQuotationPurchaseCartCell::MarketsPlayQuotationPurchaseCartCell() {
    setFrame({0, 0, 390, 80});
    auto& content = *contentView();
    content.setFrame(bounds());
    auto outlet = [&content](auto view, const char* name) {
        view->accessibilityIdentifier = std::string("MarketsPlayQuotationPurchaseCartCell.") + name;
        content.addSubview(view);
        return view;
    };
    playerView = outlet(std::make_shared<MarketsPlayPlayerView>(ui::Rect{16, 12, 56, 56}), "playerView");
    playerName = outlet(std::make_shared<TitleMedium>(ui::Rect{84, 16, 180, 22}), "playerName");
    teamName = outlet(std::make_shared<LabelMedium>(ui::Rect{84, 42, 140, 18}), "teamName");
    underView = outlet(std::make_shared<MarketsPlayUnderView>(ui::Rect{228, 42, 36, 18}), "underView");
    playerValue = outlet(std::make_shared<LabelLarge>(ui::Rect{272, 28, 52, 22}), "playerValue");
    tappableButton = outlet(std::make_shared<ui::Button>(ui::Rect{330, 20, 44, 40}), "tappableButton");
    underView->setHidden(true);
}

void MarketsPlayQuotationPurchaseCartCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
    tappableButton->removeAllActions();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayQuotationPurchaseCartCell::configure(const MarketsPlayQuotationPurchaseCartCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerName->setText(model.playerName);
    teamName->setText(model.teamName);
    playerValue->setText(std::to_string(model.playerValue));
    tappableButton->removeAllActions();
    auto relay = model.playerCellButtonTapped;
    const auto id = model.playerId;
    tappableButton->addAction(ui::ControlEvent::touchUpInside, [relay, id](ui::Control&) { relay.accept(id); });
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

struct MarketsPlayQuotationPurchaseCartViewModel::Outputs {
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
    rx::BehaviorRelay<bool> enabled{true};
    rx::BehaviorRelay<bool> overlay{false};
    rx::BehaviorRelay<MarketsPlaySummaryViewModel> summary{MarketsPlaySummaryViewModel{}};
    rx::PublishRelay<MarketsPlayQuotationCartToast> toasts;
    bool isPurchasing = false;
    // The teams' refreshes, whose outcome nobody reads.
    rx::DisposeBag refreshes;
};

MarketsPlayQuotationPurchaseCartViewModel::MarketsPlayQuotationPurchaseCartViewModel(
    rx::BehaviorRelay<MarketsPlayQuotationItem> relay, bool velandra,
    rx::BehaviorRelay<MarketsPlayQuotationSelection> selection,
    std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> cartRepository,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
    : isVelandra(velandra), itemRelay(std::move(relay)), repository(std::move(cartRepository)),
      selectedPlayers(std::move(selection)), outputs_(std::make_shared<Outputs>()),
      refreshTeams_(std::move(refreshTeamsUseCase)) {
    using Cart = MarketsPlayQuotationPurchaseCart;
    auto outputs = outputs_;
    auto removals = removedPlayer;
    const bool isV = isVelandra;
    auto items = itemRelay;
    outputs->summary.accept(MarketsPlaySummaryViewModel(items.value().remainingCredits, items.value().rosterOptions, isV, {}));

    rx::combineLatest(selectedPlayers.asObservable(), itemRelay.asObservable())
        .subscribe([outputs, removals, isV](const std::tuple<MarketsPlayQuotationSelection, MarketsPlayQuotationItem>& input) {
            const auto& [chosen, item] = input;
            Rows rows;
            const auto limit = Cart::underAgeLimit(item);
            for (const auto& player : Cart::cartOrder(chosen)) rows.emplace_back(player, isV, removals, limit);
            outputs->rows.accept(rows);
            outputs->empty.accept(Cart::emptyState(chosen.empty()));
            const auto live = Cart::liveSummary(Cart::rosterCounts(item), chosen, marketsQuotationSelectedPerRole(chosen, isV));
            MarketsPlaySummaryViewModel summary(item.remainingCredits, item.rosterOptions, isV, live.creditsSpent,
                                                live.playersInRoster, live.playersPerRole);
            const bool rolesOver = summary.rosterSummaryViewModel.hasPlayersError;
            outputs->summary.accept(summary);
            outputs->enabled.accept(!outputs->isPurchasing && !chosen.empty() && !rolesOver);
        })
        .disposed(disposeBag_);

    auto selected = selectedPlayers;
    removedPlayer.asObservable()
        .subscribe([selected](std::int64_t id) {
            auto chosen = selected.value();
            std::erase_if(chosen, [id](const MarketsPlayGenericFreeAgent& p) { return p.id == id; });
            selected.accept(chosen);
        })
        .disposed(disposeBag_);

    auto repo = repository;
    auto refresh = refreshTeams_;
    // One purchase at a time: taps during a request are ignored.
    purchaseButtonTapped.asObservable()
        .filter([outputs](const rx::Void&) { return !outputs->isPurchasing; })
        .flatMap([outputs, repo, selected, items](const rx::Void&) {
            outputs->isPurchasing = true;
            outputs->enabled.accept(false);
            outputs->overlay.accept(true);
            const auto item = items.value();
            return repo->purchase(selected.value(), item.division, item.id);
        })
        .subscribe([outputs, selected, items, refresh](const fnd::Result<MarketsPlayQuotationItem>& result) {
            outputs->isPurchasing = false;
            outputs->overlay.accept(false);
            if (result.isFailure()) {
                outputs->toasts.accept({ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                // The selection is unchanged: the button reads as the selection says again.
                selected.accept(selected.value());
                return;
            }
            items.accept(result.value());
            selected.accept(MarketsPlayQuotationSelection{});
            if (refresh) refresh->execute().take(1).subscribe([](const rx::Void&) {}).disposed(outputs->refreshes);
            outputs->toasts.accept({ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
        })
        .disposed(disposeBag_);
}

MarketsPlayQuotationPurchaseCartViewModel::~MarketsPlayQuotationPurchaseCartViewModel() = default;

rx::Observable<MarketsPlayQuotationPurchaseCartViewModel::Rows> MarketsPlayQuotationPurchaseCartViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayQuotationPurchaseCartViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayQuotationPurchaseCartViewModel::isButtonEnabled() const {
    return outputs_->enabled.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayQuotationPurchaseCartViewModel::showActivityIndicator() const {
    // From the first tap on: the overlay's hide answers a show.
    return outputs_->overlay.asObservable().skip(1);
}
rx::Observable<MarketsPlaySummaryViewModel> MarketsPlayQuotationPurchaseCartViewModel::summaryViewModel() const {
    return outputs_->summary.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayQuotationCartToast> MarketsPlayQuotationPurchaseCartViewModel::toastMessage() const {
    return outputs_->toasts.asObservable();
}

struct MarketsPlayQuotationPurchaseCartController::State : ui::TableViewDataSource {
    MarketsPlayQuotationPurchaseCartViewModel::Rows rows;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell(MarketsPlayQuotationPurchaseCartCell::typeName, path);
        if (auto row = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCartCell>(cell);
            row && path.item < static_cast<int>(rows.size()))
            row->configure(rows[static_cast<std::size_t>(path.item)]);
        return cell;
    }
};

MarketsPlayQuotationPurchaseCartController::MarketsPlayQuotationPurchaseCartController(
    std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayQuotationPurchaseCartController::~MarketsPlayQuotationPurchaseCartController() = default;

void MarketsPlayQuotationPurchaseCartController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    const std::string p = std::string(typeName) + ".";
    summaryViewContainer = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 96});
    summaryViewContainer->accessibilityIdentifier = p + "summaryViewContainer";
    summaryView = std::make_shared<MarketsPlaySummaryView>(ui::Rect{16, 8, 358, 80});
    summaryView->accessibilityIdentifier = p + "summaryView";
    summaryViewContainer->addSubview(summaryView);
    if (!marketsQuotationPurchaseIsPhone()) summaryViewContainer->layer().cornerRadius = 10;
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 96, 390, 668}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = p + "tableView";
    tableView->rowHeight = 80;
    tableView->registerClass<MarketsPlayQuotationPurchaseCartCell>(MarketsPlayQuotationPurchaseCartCell::typeName);
    tableView->setDataSource(state_);
    tableView->contentInset = {12, 0, 80, 0};
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{0, 96, 390, 400});
    emptyView->accessibilityIdentifier = p + "emptyView";
    purchaseButton = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{16, 772, 358, 52});
    purchaseButton->accessibilityIdentifier = p + "purchaseButton";
    purchaseButton->setTitle("Acquista");
    root->addSubview(summaryViewContainer);
    root->addSubview(tableView);
    root->addSubview(emptyView);
    root->addSubview(purchaseButton);
    setView(root);
    navigationItem().title = localizedString("markets_play.quotation.purchase_cart.title");
}

void MarketsPlayQuotationPurchaseCartController::bindOutputs() {
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    viewModel->dataSource()
        .subscribe([weakState, weakTable](const MarketsPlayQuotationPurchaseCartViewModel::Rows& rows) {
            auto state = weakState.lock();
            auto table = weakTable.lock();
            if (!state || !table) return;
            state->rows = rows;
            table->reloadData();
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlaySummaryView> weakSummary = summaryView;
    viewModel->summaryViewModel()
        .subscribe([weakSummary](const MarketsPlaySummaryViewModel& model) {
            if (auto summary = weakSummary.lock()) summary->configure(model);
        })
        .disposed(disposeBag);
    std::weak_ptr<PrimaryLargeWithShadowButton> weakButton = purchaseButton;
    viewModel->isButtonEnabled()
        .subscribe([weakButton](bool enabled) {
            if (auto button = weakButton.lock()) button->setEnabled(enabled);
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayEmptyView> weakEmpty = emptyView;
    viewModel->emptyViewModel()
        .subscribe([weakEmpty](const MarketsPlayEmptyViewModel& model) {
            if (auto empty = weakEmpty.lock()) empty->configure(model);
        })
        .disposed(disposeBag);
    viewModel->showActivityIndicator().distinctUntilChanged().subscribe(&marketsQuotationOverlay).disposed(disposeBag);
    std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
    viewModel->toastMessage()
        .subscribe([weakSelf](const MarketsPlayQuotationCartToast& toast) {
            const bool success = toast.type == ToastView::ToastType::marketsSuccess;
            ToastView::show(toast.text, toast.type, nullptr, [weakSelf, success] {
                if (!success) return;
                auto self = weakSelf.lock();
                auto navigation = self ? self->navigationController() : nullptr;
                // The root of its own stack (a tablet's) stays.
                if (!navigation || navigation->viewControllers().empty() || navigation->viewControllers().front() == self) return;
                if (navigation->viewControllers().back() == self) navigation->popViewController(true);
            });
        })
        .disposed(disposeBag);
}

void MarketsPlayQuotationPurchaseCartController::bindInputs() {
    auto taps = viewModel->purchaseButtonTapped;
    purchaseButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

void MarketsPlayQuotationPurchaseCartController::viewWillAppear(bool animated) {
    if (marketsQuotationPurchaseIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    BaseViewController::viewWillAppear(animated);
}

} // namespace drovo
