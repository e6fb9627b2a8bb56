/*
 * Drives the purchase list from market state to rows and from a tapped row to the purchase popup.
 * Each appearance of the controller sends refreshData, which with the current item yields a state;
 * an open state loads the free agents, the shared listing filters and sorts them, and the result
 * becomes cell models. The same state and rows choose the empty view and the activity indicator.
 * Taps travel the other way, from the table delegate through selectedCell to the router.
 */
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseController.hpp"

#include <unordered_map>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Any state but open gives its own message and the cart image, whatever isListEmpty says. An open
// market gives the search message for an empty list and a default model otherwise.
MarketsPlayEmptyViewModel marketsPlayTokenPurchaseEmptyViewModel(MarketsPlayTokenPurchaseState state, bool isListEmpty) {
    using S = MarketsPlayTokenPurchaseState;
    const char* text = "";
    switch (state) {
    case S::alreadyPurchased: text = "Hai già effettuato un acquisto per questo turno di campionato"; break;
    case S::noCredits: text = "Crediti non sufficienti per acquistare calciatori"; break;
    case S::noPurchases: text = "Acquisti rimanenti non sufficienti per acquistare calciatori"; break;
    case S::noCreditsAndPurchases: text = "Operazioni e crediti rimanenti non sufficienti per acquistare calciatori"; break;
    case S::paused: text = "Il mercato è in pausa"; break;
    case S::matchDayInProgress: text = "Turno in corso"; break;
    case S::closed: text = "Il mercato è chiuso"; break;
    case S::adminInOtherDivision: text = "Non puoi partecipare al mercato di un'altra divisione"; break;
    case S::open:
        // The text as it has always read, misspelling included.
        if (isListEmpty) return {"La ricerc non ha prodotto risultati", "markets_placeholder_search", false};
        return {};
    }
    return {text, "markets_placeholder_cart", false};
}

MarketsPlayTokenPurchaseViewModel::MarketsPlayTokenPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlayTokenItem> items, std::shared_ptr<MarketsPlayTokenRepository> repo,
    std::shared_ptr<MarketsLeagueRepository> leagues, std::shared_ptr<MarketsUserRepository> users,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel,
    ui::StrongRouter<MarketsPlayTokenRoute> router)
    : filterViewModel(std::move(freeAgentsFilterViewModel)) {
    using S = MarketsPlayTokenPurchaseState;
    using Rows = std::vector<MarketsPlayTokenPurchaseCellViewModel>;
    // Either a refresh or a changed item recomputes the state; the refresh carries no data and
    // serves only as a trigger. Sharing lets the streams below use one computation.
    auto states = rx::combineLatest(refreshData.asObservable(), items.asObservable())
                      .map([users](const std::tuple<rx::Void, MarketsPlayTokenItem>& input) {
                          const auto& item = std::get<1>(input);
                          return marketsPlayTokenPurchaseState(item, users->isOtherDivision(item));
                      })
                      .share();
    state = states.asDriver(S::open);
    areFiltersHidden = states.map([](S s) { return s != S::open; }).asDriver(false);

    const bool isVelandra = leagues->leagueType() == LeagueType::velandra;
    // The latest list's players by id (the first of a repeated one), for the rows the engine shows of it.
    auto latest = std::make_shared<std::unordered_map<std::int64_t, MarketsPlayTokenFreeAgent>>();
    // Every open state starts a load, repeated ones included, so a refresh fetches again. A newer
    // load replaces one still running, whose answer is then dropped. The stream carries only the
    // state, so the item is read from the relay when the load starts.
    auto loads =
        states.filter([](S s) { return s == S::open; })
            .flatMapLatest([items, repo, leagues](S) {
                const auto item = items.value();
                return repo->getFreeAgents(item.division, item.id, leagues->leagueType());
            })
            .map([latest](const fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>& result) -> MarketsPlayFreeAgentsLoad {
                // Returns before the map is cleared, so a failed load leaves the players of the
                // last good one in place.
                if (result.isFailure()) return result.error();
                latest->clear();
                for (const auto& agent : result.value()) latest->emplace(agent.id, agent);
                // The listing works on the generic base type, so this copy cuts off each agent's
                // line-up state. That is why latest is filled first: the rows get the full agent
                // back from it by id.
                return std::vector<MarketsPlayGenericFreeAgent>(result.value().begin(), result.value().end());
            })
            .share();
    // The shared listing: the engine on its own serial queue, the loads and the bar's choices reaching it as copies.
    auto listing = marketsPlayFreeAgentsListing(loads, std::move(filter), filterViewModel, disposeBag_);
    auto rows = listing.shown
                    .map([latest, isVelandra](const std::shared_ptr<const MarketsPlayFreeAgentsShown>& shown) {
                        Rows out;
                        for (const auto& player : shown->players) {
                            const auto found = latest->find(player.id);
                            // A shown player who isn't in the latest list gets no row.
                            if (found == latest->end()) continue;
                            out.emplace_back(found->second, isVelandra, shown->current, shown->fallback);
                        }
                        return out;
                    })
                    .share();
    dataSource = rows.asDriver(Rows{});
    // combineLatest waits for both inputs, and a market that isn't open may never produce rows;
    // the starting value lets its message appear anyway. It is false so that an open market
    // doesn't claim an empty search before the first rows arrive.
    auto empties = rx::combineLatest(states, rows.map([](const Rows& r) { return r.empty(); }).startWith(false))
                       .map([](const std::tuple<S, bool>& input) {
                           return marketsPlayTokenPurchaseEmptyViewModel(std::get<0>(input), std::get<1>(input));
                       })
                       .share();
    emptyViewModel = empties.asDriver(MarketsPlayEmptyViewModel{});
    // Only an open state emits true, as only that state starts a load. Rows and empty-view updates
    // emit false.
    showActivityIndicator = rx::merge(states.map([](S s) { return s == S::open; }), rows.map([](const Rows&) { return false; }),
                                      empties.map([](const MarketsPlayEmptyViewModel&) { return false; }))
                                .asDriver(false);

    // Rows at half opacity can still be tapped; this filter is what stops them from opening the
    // popup.
    selectedCell.asObservable()
        .filter([](const MarketsPlayTokenPurchaseCellViewModel& row) { return row.player.isPurchasable; })
        .subscribe([items, router](const MarketsPlayTokenPurchaseCellViewModel& row) mutable {
            // The item is read at the time of the tap, not when the row was built. The popup gets
            // its own copy of the row, so later list updates don't change it.
            router.trigger(MarketsPlayTokenRoute::purchasePopup(
                items.value(), std::make_shared<const MarketsPlayTokenPurchaseCellViewModel>(row)));
        })
        .disposed(disposeBag_);
}

MarketsPlayTokenPurchaseViewModel::~MarketsPlayTokenPurchaseViewModel() = default;

// One object is both data source and delegate of the table, and hands taps on through a relay, so
// it needs no reference to the controller or the view model.
struct MarketsPlayTokenPurchaseController::State
    : RowsDataSource<MarketsPlayTokenPurchaseCell, MarketsPlayTokenPurchaseCellViewModel>,
      ui::TableViewDelegate {
    rx::PublishRelay<MarketsPlayTokenPurchaseCellViewModel> selected;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        // row() gives null for a path without a row, and nothing is sent then.
        if (const auto* picked = row(path)) selected.accept(*picked);
    }
};

MarketsPlayTokenPurchaseController::MarketsPlayTokenPurchaseController(std::shared_ptr<MarketsPlayTokenPurchaseViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayTokenPurchaseController::~MarketsPlayTokenPurchaseController() = default;

// Creates the views that viewDidLoad and the bind methods use without a null check, so it has to
// run before them.
void MarketsPlayTokenPurchaseController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    filterView = std::make_shared<MarketsPlayFreeAgentsFilterView>(ui::Rect{});
    tableView = marketsPlayNamed<ui::TableView>(std::string(typeName) + ".tableView", ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(assetColor("background"));
    tableView->rowHeight = ui::TableView::automaticDimension;
    // Only a first guess for scrolling; the real height comes from each cell's layout.
    tableView->estimatedRowHeight = 80;
    tableView->registerClass<MarketsPlayTokenPurchaseCell>(MarketsPlayTokenPurchaseCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    emptyView = marketsPlayNamed<MarketsPlayEmptyView>(std::string(typeName) + ".emptyView", ui::Rect{});
    markets_layout::purchaseList(*root, filterView, MarketsPlayFreeAgentsFilterView::closedHeight, tableView, emptyView);
    setView(root);
}

void MarketsPlayTokenPurchaseController::viewDidLoad() {
    // The bar follows the list's drags and is bound before the list's outputs.
    filterView->scrollView = tableView;
    filterView->configure(viewModel->filterViewModel);
    BaseViewController::viewDidLoad();
}

void MarketsPlayTokenPurchaseController::bindOutputs() {
    marketsPlayBindCartRows(viewModel->dataSource.asObservable(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel.asObservable(), emptyView, disposeBag);
    // The merged sources often repeat false, so only real changes reach the overlay.
    marketsPlayBindOverlay(viewModel->showActivityIndicator.asObservable().distinctUntilChanged(), disposeBag);
    viewModel->areFiltersHidden.drive(ui::reactive::hiddenBinder(filterView)).disposed(disposeBag);
}

void MarketsPlayTokenPurchaseController::bindInputs() {
    // Passes on every tapped row; whether the player can be bought is decided in the view model.
    state_->selected.asObservable().bind(viewModel->selectedCell).disposed(disposeBag);
}

void MarketsPlayTokenPurchaseController::viewWillAppear(bool animated) {
    // Runs on each appearance, so returning to the list works out the state again and reloads the
    // players if the market is open.
    viewModel->refreshData.accept(rx::Void{});
    if (marketsPlayIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

} // namespace drovo
