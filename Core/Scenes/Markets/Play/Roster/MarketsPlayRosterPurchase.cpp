/*
 * Drives the roster market's purchase screen, from loading a division's free agents to handing the
 * chosen ones to the cart. A refresh starts a load; its result passes through the filter and is
 * combined with the selection into rows, while errors and empty lists become a placeholder. Both
 * end up in relays that the public streams deliver on the main scheduler. Taps change the
 * selection set, which feeds the row marks and the cart button's count. The controller triggers a
 * refresh on each appearance and leaves layout and binding to helpers shared with the free agents
 * purchase.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchase.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterView.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayFreeAgentsPurchaseKit.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// An error wins over an empty list: with both present the error text is shown, so a failed load is
// not presented as a search without results. The flag is true only when neither applies.
MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error, bool noRows) {
    if (error) return {marketsErrorMessage(*error), "markets_placeholder_error", false};
    if (noRows) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {"", "", true};
}

// Kept behind a shared pointer so that subscriptions can hold the relays without holding the view
// model. Rows start empty, so an early subscriber gets an empty list before the first load.
struct MarketsPlayRosterPurchaseViewModel::Outputs {
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
};

// Wires the whole pipeline once. Most parameters have been moved into members by the time the body
// runs, so the body must read the members; `team` and `router` are still read directly.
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
    using Load = MarketsPlayFreeAgentsLoad;
    auto outputs = outputs_;
    // Without a league repository the league counts as not Velandra.
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;

    // A newer refresh drops the load still running.
    auto repo = repository;
    // The closure takes copies of the repository pointer and the division instead of `this`, so a
    // load does not depend on the view model's lifetime. The division is therefore fixed for all
    // refreshes.
    const auto code = division;
    // `flatMapLatest` keeps only the newest load: if a second refresh comes while the first is
    // running, the first result is never delivered. `share` lets several simultaneous subscribers
    // use one load instead of each sending a request.
    auto loads = refreshData.asObservable()
                     .flatMapLatest([repo, code, isVelandra](const rx::Void&) {
                         // With no repository a refresh yields an empty success, not an error.
                         if (!repo) return rx::Observable<Load>::just(Load(Players{}));
                         return repo->getFreeAgents(code, isVelandra);
                     })
                     .share();
    // The rows and the placeholder both read `listing.shown`, so they judge the same filtered
    // list.
    auto listing = marketsPlayFreeAgentsListing(loads, filter, filterViewModel, disposeBag_);
    // The selection is an input beside the list, and the predicate marks a player by looking it up
    // in the set; the free agent's hash and equality therefore decide what counts as the same
    // player.
    marketsPlayFreeAgentsRows(listing.shown, selectedPlayers, leagueRepository,
                              [](const MarketsPlayRosterPurchaseSelection& chosen, const MarketsPlayGenericFreeAgent& player) {
                                  return chosen.count(player) > 0;
                              })
        .subscribe([outputs](const Rows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag_);

    // `combineLatest` emits only once both sides have a value. The leading `false` supplies one
    // for the list side, so an error can show its placeholder before any list has arrived, and an
    // unloaded list is not reported as having no results.
    rx::combineLatest(listing.errors.asObservable(),
                      listing.shown.map([](const std::shared_ptr<const MarketsPlayFreeAgentsShown>& shown) {
                          return shown->players.empty();
                      }).startWith(false))
        .map([](const std::tuple<std::optional<fnd::Error>, bool>& input) {
            return marketsPlayRosterPurchaseEmptyViewModel(std::get<0>(input), std::get<1>(input));
        })
        .subscribe([outputs](const MarketsPlayEmptyViewModel& model) { outputs->empty.accept(model); })
        .disposed(disposeBag_);

    // Supplies the two rules behind the taps: how a tapped player changes the selection, and where
    // the cart button leads.
    marketsPlayBindPurchaseTaps(
        *this, disposeBag_,
        [](MarketsPlayRosterPurchaseSelection chosen, const MarketsPlayGenericFreeAgent& player) {
            // A toggle: `erase` returns how many elements it removed, so 0 means the player was
            // not chosen and is added. With {7} chosen, tapping 7 gives an empty set and tapping 9
            // gives {7, 9}. The set is a copy, so the result must be returned.
            if (!chosen.erase(player)) chosen.insert(player);
            return chosen;
        },
        [router, team](const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection>& selection) mutable {
            // The route receives the selection relay itself, not a snapshot of the set. The lambda
            // is `mutable` so that its captured router is not const.
            router.trigger(MarketsPlayRosterRoute::cart(selection, team));
        });
}

MarketsPlayRosterPurchaseViewModel::~MarketsPlayRosterPurchaseViewModel() = default;

// A constant stream: the filters stay visible whatever the load or the selection does.
rx::Observable<bool> MarketsPlayRosterPurchaseViewModel::areFiltersHidden() const {
    return rx::Observable<bool>::just(false);
}
rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> MarketsPlayRosterPurchaseViewModel::cartButtonViewModel()
    const {
    // The count is the size of a set, so a player cannot be counted twice. The label follows each
    // selection change and is delivered on the main scheduler because it feeds a view.
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayRosterPurchaseSelection& s) {
            return MarketsPlayFreeAgentsShoppingCartButtonViewModel(static_cast<std::int64_t>(s.size()));
        })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayRosterPurchaseViewModel::Rows> MarketsPlayRosterPurchaseViewModel::dataSource() const {
    // The relay may be written on whichever thread a load ends; the switch to main belongs here,
    // before the table is touched.
    return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterPurchaseViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
}
// A constant stream, not tied to the load: a running refresh does not turn the indicator on.
rx::Observable<bool> MarketsPlayRosterPurchaseViewModel::showActivityIndicator() const {
    return rx::Observable<bool>::just(false);
}

// ---- screen

struct MarketsPlayRosterPurchaseController::State : MarketsPlayFreeAgentsPurchaseTable {};

// The cart button is created here with an empty frame, before the view is loaded, and gets its
// test identifier from the screen's type name.
MarketsPlayRosterPurchaseController::MarketsPlayRosterPurchaseController(
    std::shared_ptr<MarketsPlayRosterPurchaseViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      cartButton(std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    cartButton->accessibilityIdentifier = std::string(typeName) + ".cartButton";
}

MarketsPlayRosterPurchaseController::~MarketsPlayRosterPurchaseController() = default;

// The button, state and views given to the root builder are the same ones that `bindOutputs`
// connects later, so the two calls must keep naming the same members.
void MarketsPlayRosterPurchaseController::loadView() {
    setView(marketsPlayFreeAgentsPurchaseRoot(typeName, state_, cartButton, filterView, tableView, emptyView));
}

void MarketsPlayRosterPurchaseController::viewWillAppear(bool animated) {
    // Runs on every appearance, so coming back to the screen reloads the free agents; a load still
    // running is superseded.
    viewModel->refreshData.accept(rx::Void{});
    BaseXIBController::viewWillAppear(animated);
}

void MarketsPlayRosterPurchaseController::bindOutputs() {
    // The streams are matched by position. The last two are both streams of bool, so swapping the
    // activity indicator and the hidden filters would still compile.
    marketsPlayBindFreeAgentsPurchase({viewModel->filterViewModel, viewModel->dataSource(), viewModel->cartButtonViewModel(),
                                       viewModel->emptyViewModel(), viewModel->showActivityIndicator(),
                                       viewModel->areFiltersHidden()},
                                      disposeBag, state_, filterView, tableView, emptyView, cartButton);
}

void MarketsPlayRosterPurchaseController::bindInputs() {
    // The input side of the same binding: row taps go to `selectedPlayer` and button taps to
    // `cartButtonTapped`, where the view model's two tap rules take over.
    marketsPlayBindFreeAgentsPurchaseInputs(disposeBag, state_, viewModel->selectedPlayer, *cartButton,
                                            viewModel->cartButtonTapped);
}

} // namespace drovo
