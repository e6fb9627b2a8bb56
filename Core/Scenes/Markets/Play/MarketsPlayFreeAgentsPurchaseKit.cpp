/*
 * Turns loaded free agents and the user's filter choices into a sorted list, and builds and wires
 * the views that show it. A load passes through the filter engine on a serial queue and comes back
 * on main; rows made from that list later reach the table through
 * marketsPlayBindFreeAgentsPurchase. Taps run the other way, from the table and the cart button
 * into relays the caller supplies. The root has to be built first, because it creates the views
 * that the drawing is then bound to. The subscriptions made here last as long as the caller's
 * dispose bag, while the cart's tap action stays with the button.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayFreeAgentsPurchaseKit.hpp"

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Two branches read `loads`: one keeps the latest error, the other carries the successful lists to
// the engine. Each is a subscription of its own, so a source that is not shared would run its
// request more than once. `filter` must not be null. Without a `filterViewModel` no batch ever
// arrives, and `shown` then emits nothing.
MarketsPlayFreeAgentsListing marketsPlayFreeAgentsListing(const rx::Observable<MarketsPlayFreeAgentsLoad>& loads,
                                                          std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                                          const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& filterViewModel,
                                                          rx::DisposeBag& disposeBag) {
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    using Agents = std::shared_ptr<const Players>;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;
    MarketsPlayFreeAgentsListing listing;
    // Captured by value below, because the subscription outlives this call and must not refer to
    // the local `listing`.
    auto errors = listing.errors;
    loads.subscribe([errors](const MarketsPlayFreeAgentsLoad& load) {
             errors.accept(load.isFailure() ? std::optional<fnd::Error>(load.error()) : std::nullopt);
         })
        .disposed(disposeBag);
    // A failed load is dropped here, so the last good list stays on show while `errors` reports
    // the failure. Each success gets a new shared pointer, which the engine step uses to recognise
    // a new load.
    auto agents = loads.compactMap([](const MarketsPlayFreeAgentsLoad& load) -> std::optional<Agents> {
        if (load.isFailure()) return std::nullopt;
        return std::make_shared<const Players>(load.value());
    });

    // The engine is touched on this queue only: loads and batches reach it as copies.
    auto serial = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial",
                                                                     dispatch::QoS::userInteractive);
    // The list last given to the engine, null at first. It sits behind a pointer so that the
    // lambda below can change it from one call to the next; only that lambda uses it, on the
    // serial queue.
    auto written = std::make_shared<Agents>();
    // Holds the latest batch for late subscribers: `shown` is subscribed after this function
    // returns, when the filter view model may already have sent its first choices.
    auto choices = rx::ReplaySubject<Batch>::create(1);
    if (filterViewModel)
        filterViewModel->actionsRelay()
            .asObservable()
            .subscribe([choices](const Batch& batch) { choices.onNext(batch); })
            .disposed(disposeBag);
    // Nothing comes out until there is both a successful list and a batch; from then on a new
    // value of either runs the engine again with the latest of the other.
    listing.shown = rx::combineLatest(agents, choices.asObservable())
                        .observeOn(serial)
                        .map([engine = std::move(filter), written](const std::tuple<Agents, Batch>& input) {
                            const auto& list = std::get<0>(input);
                            // Compares addresses, not players, so `update` runs once for a load.
                            // With load A, batch 1, batch 2, load B the calls are update(A),
                            // apply(1), apply(2), update(B), apply(2). `written` also keeps the
                            // old list alive, so a new one cannot turn up at the same address.
                            if (list != *written) {
                                engine->update(*list);
                                *written = list;
                            }
                            // Applied on every pass, also after a reload, and before the players
                            // and sortings are read, so the result reflects the latest batch.
                            engine->apply(std::get<1>(input));
                            return std::make_shared<const MarketsPlayFreeAgentsShown>(MarketsPlayFreeAgentsShown{
                                engine->searchedPlayers(), engine->currentSorting(), engine->defaultSorting()});
                        })
                        .observeOn(rx::MainScheduler::instance());
    return listing;
}

namespace {

// The filter bar keeps its own height (it grows over the list when a panel
// opens): the root places it under the screen's top bars, as wide as itself.
class MarketsPlayFreeAgentsRoot : public ui::View {
public:
    // Weak, since the root already holds the bar as a subview; if it is gone, layout leaves out
    // the placing.
    std::weak_ptr<ui::View> filter;

    void layoutSubviews() override {
        ui::View::layoutSubviews();
        auto bar = filter.lock();
        if (!bar) return;
        const auto insets = safeAreaInsets();
        const auto frame = bar->frame();
        // Only the height is the bar's own. With bounds 400 wide, side insets of 20, a top inset
        // of 50 and a bar 100 high, this gives x 20, y 50, width 360, height 100.
        const ui::Rect placed{insets.left, insets.top, bounds().width() - insets.left - insets.right, frame.height()};
        // Skipping an equal frame keeps a layout pass that changes nothing from causing more
        // layout work.
        if (placed != frame) bar->setFrame(placed);
    }
};

} // namespace

// The table's highlight is cleared at once because the lasting mark comes from the rows, which
// carry the selection. A path without a row emits nothing.
void MarketsPlayFreeAgentsPurchaseTable::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow(path, true);
    if (const auto* picked = row(path)) selected.accept(picked->player());
}

std::shared_ptr<ui::View> marketsPlayFreeAgentsPurchaseRoot(const std::string& typeName,
                                                            const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
                                                            const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton>& cartButton,
                                                            std::shared_ptr<MarketsPlayFreeAgentsFilterView>& filterView,
                                                            std::shared_ptr<ui::TableView>& tableView,
                                                            std::shared_ptr<MarketsPlayEmptyView>& emptyView) {
    auto root = std::make_shared<MarketsPlayFreeAgentsRoot>();
    root->setBackgroundColor(assetColor("background"));
    constexpr double listTop = MarketsPlayFreeAgentsFilterView::closedHeight;
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = typeName + ".tableView";
    tableView->setBackgroundColor(ui::Color::clear());
    markets_layout::selfSizingRows(*tableView, 80);
    tableView->registerClass<MarketsPlayQuotationPurchaseCell>(MarketsPlayQuotationPurchaseCell::typeName);
    tableView->setDataSource(table);
    tableView->setDelegate(table);
    tableView->contentInset = {0, 0, 30, 0};
    filterView = std::make_shared<MarketsPlayFreeAgentsFilterView>();
    filterView->accessibilityIdentifier = typeName + ".filterView";
    filterView->setThirdButton(cartButton);
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{});
    emptyView->accessibilityIdentifier = typeName + ".emptyView";
    root->addSubview(tableView);
    root->addSubview(emptyView);
    // Added last so that the bar lies above the list and the empty view when an open panel grows
    // over them.
    root->addSubview(filterView);
    root->filter = filterView;
    // The list under the filter bar (moved down by an open panel), down to the tab bar.
    namespace e = markets_layout::edges;
    // The tops are left out here because they need constraints of their own, which the filter bar
    // receives below so that it can move both views together.
    markets_layout::pinToSafeArea(tableView, *root, {}, e::sides | e::bottom);
    markets_layout::pinToSafeArea(emptyView, *root, {}, e::sides | e::bottom);
    auto tableTop = tableView->topAnchor().constraintEqualTo(root->safeAreaTopAnchor(), listTop);
    auto emptyTop = emptyView->topAnchor().constraintEqualTo(root->safeAreaTopAnchor(), listTop);
    ui::LayoutConstraint::activate({tableTop, emptyTop});
    filterView->keepListBelow({tableTop, emptyTop});
    return root;
}

// Each closure locks its weak pointers when a value arrives and drops the value if a view is gone,
// so the dispose bag does not keep the screen alive. The closures change views directly, so the
// observables have to deliver on main.
void marketsPlayBindFreeAgentsPurchase(const MarketsPlayFreeAgentsPurchaseDrawing& drawing, rx::DisposeBag& disposeBag,
                                       const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
                                       const std::shared_ptr<MarketsPlayFreeAgentsFilterView>& filterView,
                                       const std::shared_ptr<ui::TableView>& tableView,
                                       const std::shared_ptr<MarketsPlayEmptyView>& emptyView,
                                       const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton>& cartButton) {
    if (drawing.filterViewModel) filterView->configure(drawing.filterViewModel);
    std::weak_ptr<MarketsPlayFreeAgentsPurchaseTable> weakState = table;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    drawing.rows
        .subscribe([weakState, weakTable](const MarketsPlayFreeAgentsPurchaseRows& rows) {
            auto state = weakState.lock();
            auto shown = weakTable.lock();
            if (!state || !shown) return;
            state->show(*shown, rows);
        })
        .disposed(disposeBag);
    std::weak_ptr<MarketsPlayFreeAgentsShoppingCartButton> weakCart = cartButton;
    drawing.cart
        .subscribe([weakCart](const MarketsPlayFreeAgentsShoppingCartButtonViewModel& model) {
            if (auto cart = weakCart.lock()) cart->configure(model);
        })
        .disposed(disposeBag);
    marketsPlayBindEmptyView(drawing.empty, emptyView, disposeBag);
    // Repeats are dropped first: true, true, false reaches the overlay as true, false.
    if (drawing.overlay) marketsPlayBindOverlay(drawing.overlay->distinctUntilChanged(), disposeBag);
    std::weak_ptr<MarketsPlayFreeAgentsFilterView> weakFilter = filterView;
    drawing.filtersHidden
        .subscribe([weakFilter](bool hidden) {
            if (auto filter = weakFilter.lock()) filter->setHidden(hidden);
        })
        .disposed(disposeBag);
}

// Call this once for a screen: a second call with the same table would relay each row tap twice.
// The button's action captures the relay alone, so it keeps no view alive.
void marketsPlayBindFreeAgentsPurchaseInputs(rx::DisposeBag& disposeBag,
                                             const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
                                             const rx::PublishRelay<MarketsPlayGenericFreeAgent>& selectedPlayer,
                                             MarketsPlayFreeAgentsShoppingCartButton& cartButton,
                                             rx::PublishRelay<rx::Void> cartTapped) {
    table->selected.asObservable().bind(selectedPlayer).disposed(disposeBag);
    cartButton.addAction(ui::ControlEvent::touchUpInside, [cartTapped](ui::Control&) { cartTapped.accept(rx::Void{}); });
}

} // namespace drovo
