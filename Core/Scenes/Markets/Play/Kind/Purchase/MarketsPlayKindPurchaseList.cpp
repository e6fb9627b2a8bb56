/*
 * Turns loads of free agents and filter batches into the list on show, and builds the screen that
 * presents it. A load or batch crosses to a serial queue, where the filter engine works, and
 * returns to main as a snapshot that the kinds' rules make into rows. The rows pass through the
 * model's outputs to the controller, which feeds its table from them. A tap goes the other way,
 * from the table's delegate through a relay to the model, and the changed selection comes back as
 * new rows and a new count.
 */
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

MarketsPlayQuotationPurchaseCellViewModel::MarketsPlayQuotationPurchaseCellViewModel(
    const MarketsPlayGenericFreeAgent& player, bool isVelandra, MarketsPlayFreeAgentsSortingCriteria currentSorting,
    MarketsPlayFreeAgentsSortingCriteria defaultSorting, std::optional<std::int64_t> underAgeLimit, bool isSelected)
    : row(player, isVelandra, currentSorting, defaultSorting, underAgeLimit),
      state(isSelected ? MarketsPlayQuotationPurchasePlayerState::selected : MarketsPlayQuotationPurchasePlayerState::normal) {
    // Replaces the player part the row's own constructor made, so that it carries the onSurface
    // tint at 5% opacity.
    row.playerViewModel = MarketsPlayPlayerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05));
    // The badge is rebuilt only where the row already has one, so selecting a player adds none.
    // With a limit of 21 and the player selected it becomes (21, true); without a limit the row's
    // badge stays as it was.
    if (row.underViewModel && underAgeLimit) row.underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

MarketsPlayFreeAgentsListing marketsPlayFreeAgentsListing(
    const rx::Observable<MarketsPlayFreeAgentsLoad>& loads, std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& filterViewModel, rx::DisposeBag& disposeBag) {
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Agents = std::shared_ptr<const Players>;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;
    MarketsPlayFreeAgentsListing listing;
    auto errors = listing.errors;
    // A success writes an empty error, which is what clears the one left by an earlier failure.
    loads
        .subscribe([errors](const MarketsPlayFreeAgentsLoad& load) {
            errors.accept(load.isFailure() ? std::optional<fnd::Error>(load.error()) : std::nullopt);
        })
        .disposed(disposeBag);
    // Failed loads drop out here, so the last good list stays on show while the error travels
    // separately. The players sit behind a shared pointer, which lets the step below tell a new
    // load by identity.
    auto agents = loads.compactMap([](const MarketsPlayFreeAgentsLoad& load) -> std::optional<Agents> {
        if (load.isFailure()) return std::nullopt;
        return std::make_shared<const Players>(load.value());
    });

    // The engine is touched on this queue only: loads and batches reach it as copies.
    auto serial =
        std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial", dispatch::QoS::userInteractive);
    auto written = std::make_shared<Agents>();
    // Keeps the latest batch, since the shown list is subscribed only after this function returns
    // and would miss a batch sent before that.
    auto choices = rx::ReplaySubject<Batch>::create(1);
    if (filterViewModel)
        filterViewModel->actionsRelay()
            .asObservable()
            .subscribe([choices](const Batch& batch) { choices.onNext(batch); })
            .disposed(disposeBag);
    listing.shown = rx::combineLatest(agents, choices.asObservable())
                        .observeOn(serial)
                        .map([engine = std::move(filter), written](const std::tuple<Agents, Batch>& input) {
                            const auto& list = std::get<0>(input);
                            // A batch arriving alone comes with the same pointer, so the engine
                            // keeps its players and only applies the actions. Load A with batch 1
                            // runs update(A), apply(1); batch 2 runs apply(2); load B runs
                            // update(B), apply(2). A pointer is enough because each successful
                            // load makes its own.
                            if (list != *written) {
                                engine->update(*list);
                                *written = list;
                            }
                            engine->apply(std::get<1>(input));
                            // Players and sortings are read together after the batch is applied,
                            // so a snapshot's list matches the sorting it names, and main gets its
                            // own copy instead of reading the engine.
                            return std::make_shared<const MarketsPlayFreeAgentsShown>(MarketsPlayFreeAgentsShown{
                                engine->searchedPlayers(), engine->currentSorting(), engine->defaultSorting()});
                        })
                        .observeOn(rx::MainScheduler::instance());
    return listing;
}

// The outputs exist before a derived constructor's body runs, so a kind can bind its rules into
// them there.
MarketsPlayKindPurchaseViewModel::MarketsPlayKindPurchaseViewModel(std::shared_ptr<MarketsPlayFreeAgentsFilter> engine,
                                                                   std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> barModel)
    : filter(std::move(engine)),
      filterViewModel(std::move(barModel)),
      outputs_(std::make_shared<MarketsPlayKindPurchaseOutputs>()) {}

MarketsPlayKindPurchaseViewModel::~MarketsPlayKindPurchaseViewModel() = default;

rx::Observable<bool> MarketsPlayKindPurchaseViewModel::areFiltersHidden() const {
    return outputs_->areFiltersHidden.asObservable();
}
// Taps are toggled on a serial queue and the count and rows are written from there, hence the move
// to main here and in the two outputs below.
rx::Observable<std::int64_t> MarketsPlayKindPurchaseViewModel::cartCount() const {
    return outputs_->cartCount.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayKindPurchaseViewModel::Rows> MarketsPlayKindPurchaseViewModel::dataSource() const {
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayKindPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}

namespace {

// The filter bar keeps its own height (it grows over the list when a panel
// opens): the root places it under the screen's top bars, as wide as itself.
class MarketsPlayFreeAgentsRoot : public ui::View {
public:
    // Weak because the root already holds the bar as a subview; until it is set, layout leaves the
    // bar alone.
    std::weak_ptr<ui::View> filter;

    void layoutSubviews() override {
        ui::View::layoutSubviews();
        auto bar = filter.lock();
        if (!bar) return;
        const auto insets = safeAreaInsets();
        const auto frame = bar->frame();
        // The width and position come from the root, the height from the bar: with bounds 400 wide
        // and insets of 50 at the top and 10 on each side, the bar lies at (10, 50), 380 wide.
        const ui::Rect placed{insets.left, insets.top, bounds().width() - insets.left - insets.right, frame.height()};
        // An unchanged frame is not set again, so repeated layout passes cause no further work.
        if (placed != frame) bar->setFrame(placed);
    }
};

} // namespace

// The table's rows in the quotation purchase cell; a tap hands the row's player on.
struct MarketsPlayKindPurchaseController::State
    : RowsDataSource<MarketsPlayQuotationPurchaseCell, MarketsPlayFreeAgentsPurchaseRows::value_type>,
      ui::TableViewDelegate {
    rx::PublishRelay<MarketsPlayGenericFreeAgent> selected;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        // The table's own highlight is dropped at once; whether a player is selected shows through
        // his row's model instead.
        table.deselectRow(path, true);
        // A path without a row publishes nothing.
        if (const auto* picked = row(path)) selected.accept(picked->player());
    }
};

// The base is initialised first, so it reads the type name before the screen is moved into its
// member; the body must use the member.
MarketsPlayKindPurchaseController::MarketsPlayKindPurchaseController(MarketsPlayKindPurchaseScreen screen,
                                                                     std::shared_ptr<MarketsPlayKindPurchaseViewModel> model)
    : BaseViewController(ClassName(screen.typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})),
      screen_(std::move(screen)),
      model_(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(screen_.typeName) + ".cartButton";
}

MarketsPlayKindPurchaseController::~MarketsPlayKindPurchaseController() = default;

void MarketsPlayKindPurchaseController::loadView() {
    const std::string name = screen_.typeName;
    auto root = std::make_shared<MarketsPlayFreeAgentsRoot>();
    root->setBackgroundColor(assetColor("background"));
    constexpr double listTop = MarketsPlayFreeAgentsFilterView::closedHeight;
    tableView = marketsPlayRowsTable(*root, name);
    tableView->registerClass<MarketsPlayQuotationPurchaseCell>(MarketsPlayQuotationPurchaseCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    // Leaves 30 points after the last row; a market's own tab recomputes this once the safe area
    // is known.
    tableView->contentInset = {0, 0, 30, 0};
    filterView = marketsPlayNamed<MarketsPlayFreeAgentsFilterView>(name + ".filterView");
    filterView->setThirdButton(cartButton);
    emptyView = marketsPlayNamed<MarketsPlayEmptyView>(name + ".emptyView", ui::Rect{});
    // Added before the filter bar, so that an open panel is drawn over the empty state.
    root->addSubview(emptyView);
    root->addSubview(filterView);
    root->filter = filterView;
    // The list under the filter bar (moved down by an open panel), down to the tab bar.
    namespace e = layout::edges;
    layout::pinToSafeArea(tableView, *root, {}, e::sides | e::bottom);
    layout::pinToSafeArea(emptyView, *root, {}, e::sides | e::bottom);
    // The tops are kept apart from the fixed edges because they move: both start at the closed
    // bar's height below the safe area, and the bar receives the pair so that list and empty state
    // shift together.
    auto tableTop = layout::safeEdgesTo(*tableView, *root, {listTop, 0, 0, 0}, e::top).front();
    auto emptyTop = layout::safeEdgesTo(*emptyView, *root, {listTop, 0, 0, 0}, e::top).front();
    layout::activate({tableTop, emptyTop});
    filterView->keepListBelow({tableTop, emptyTop});
    setView(root);
}

void MarketsPlayKindPurchaseController::bindOutputs() {
    if (model_->filterViewModel) filterView->configure(model_->filterViewModel);
    marketsPlayBindCartRows(model_->dataSource(), disposeBag, state_, tableView);
    // The subscription holds the button weakly, so it does not keep it alive.
    std::weak_ptr<MarketsPlayFreeAgentsShoppingCartButton> weakCart = cartButton;
    model_->cartCount()
        .subscribe([weakCart](std::int64_t count) {
            if (auto cart = weakCart.lock()) cart->configure(MarketsPlayFreeAgentsShoppingCartButtonViewModel(count));
        })
        .disposed(disposeBag);
    marketsPlayBindEmptyView(model_->emptyViewModel(), emptyView, disposeBag);
    // A single false is enough to hide an overlay left over from elsewhere; screens that don't ask
    // for it leave the overlay alone.
    if (screen_.hidesOverlay) marketsPlayBindOverlay(rx::Observable<bool>::just(false), disposeBag);
    model_->areFiltersHidden().bind(ui::reactive::hiddenBinder(filterView)).disposed(disposeBag);
}

void MarketsPlayKindPurchaseController::bindInputs() {
    state_->selected.asObservable().bind(model_->selectedPlayer).disposed(disposeBag);
    // The handler captures the relay and not the controller, so the button, which the controller
    // owns, does not hold its owner in a cycle.
    auto taps = model_->cartButtonTapped;
    cartButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
}

void MarketsPlayKindPurchaseController::viewWillAppear(bool animated) {
    // In a market's purchase rules this relay is combined with the item and replays nothing, so
    // the first appearance starts the first load and later ones reload.
    model_->refreshData.accept(rx::Void{});
    if (screen_.isMarketTab && marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayKindPurchaseController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Recomputed on each layout because the safe area can change: an inset of 34 gives 64. Other
    // screens keep the 30 from loadView, and the table is null before that.
    if (screen_.isMarketTab && tableView) tableView->contentInset.bottom = view()->safeAreaInsets().bottom + 30;
}

std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> marketsPlayKindCartFilterViewModel(
    bool isVelandra, std::vector<MarketsPlayFreeAgentsSortingCriteria> sortings, MarketsPlayFreeAgentsFilterType lastPanel) {
    using F = MarketsPlayFreeAgentsFilterType;
    // Copied before the vector is moved from below. The list must not be empty, as front() has no
    // element to give then.
    const auto first = sortings.front();
    return std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::move(sortings), first, std::vector<F>{F::teams, isVelandra ? F::velandraRoles : F::classicRoles, F::age, lastPanel},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), isVelandra, false);
}

} // namespace drovo
