#pragma once
// The rules a cart kind's purchase model binds into the generic outputs;
// included by the kinds' .cpp files only. Each load's players go through the
// filter engine, touched on its own serial queue only, and come out as rows
// of the quotation purchase cell with the selection marked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

using MarketsPlayFreeAgentsLoad = fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>;

// The players the filter shows, in the sorting they are shown in.
struct MarketsPlayFreeAgentsShown {
    std::vector<MarketsPlayGenericFreeAgent> players;
    MarketsPlayFreeAgentsSortingCriteria current = MarketsPlayFreeAgentsSortingCriteria::xevp;
    MarketsPlayFreeAgentsSortingCriteria fallback = MarketsPlayFreeAgentsSortingCriteria::xevp;
};

struct MarketsPlayFreeAgentsListing {
    // The error of the latest load, none after a success.
    rx::BehaviorRelay<std::optional<fnd::Error>> errors{std::nullopt};
    // After every successful load and every filter batch, on main.
    rx::Observable<std::shared_ptr<const MarketsPlayFreeAgentsShown>> shown;
};

// `loads` (shared by the caller) through the engine; the filter bar's batches
// reach it as copies on the engine's queue.
CORE_EXPORT MarketsPlayFreeAgentsListing marketsPlayFreeAgentsListing(
    const rx::Observable<MarketsPlayFreeAgentsLoad>& loads, std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& filterViewModel, rx::DisposeBag& disposeBag);

// The rows of every shown list and selection, the under badge read from the league now.
template <class Selection, class IsSelected>
rx::Observable<MarketsPlayFreeAgentsPurchaseRows> marketsPlayFreeAgentsRows(
    const rx::Observable<std::shared_ptr<const MarketsPlayFreeAgentsShown>>& shown, const rx::BehaviorRelay<Selection>& selection,
    std::shared_ptr<const MarketsLeagueRepository> leagues, IsSelected isSelected) {
    const bool isVelandra = leagues && leagues->leagueType() == LeagueType::velandra;
    return rx::combineLatest(shown, selection.asObservable())
        .map([leagues, isVelandra,
              isSelected](const std::tuple<std::shared_ptr<const MarketsPlayFreeAgentsShown>, Selection>& input) {
            const auto& [list, chosen] = input;
            const auto limit = leagues ? leagues->underLimit() : std::nullopt;
            MarketsPlayFreeAgentsPurchaseRows rows;
            rows.reserve(list->players.size());
            for (const auto& player : list->players)
                rows.emplace_back(player, isVelandra, list->current, list->fallback, limit, isSelected(chosen, player));
            return rows;
        });
}

// Whether a record of the player's id is in the selection.
template <class Selection>
bool marketsPlaySelectsId(const Selection& selection, const MarketsPlayGenericFreeAgent& player) {
    return std::any_of(selection.begin(), selection.end(),
                       [&player](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
}

// Taps on rows toggle the player with `toggle`, one after another in the
// order of the taps; the cart button hands a non-empty selection to
// `openCart`; the cart's count follows the selection.
template <class ViewModel, class Toggle, class OpenCart>
void marketsPlayBindPurchaseTaps(ViewModel& model, const std::shared_ptr<MarketsPlayKindPurchaseOutputs>& outputs,
                                 rx::DisposeBag& disposeBag, Toggle toggle, OpenCart openCart) {
    using Selection = std::decay_t<decltype(model.selectedPlayers.value())>;
    model.selectedPlayers.asObservable()
        .subscribe([outputs](const Selection& chosen) { outputs->cartCount.accept(static_cast<std::int64_t>(chosen.size())); })
        .disposed(disposeBag);
    auto toggles =
        std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial", dispatch::QoS::userInteractive);
    auto selection = model.selectedPlayers;
    model.selectedPlayer.asObservable()
        .observeOn(toggles)
        .subscribe([selection, toggle](const MarketsPlayGenericFreeAgent& player) {
            selection.accept(toggle(selection.value(), player));
        })
        .disposed(disposeBag);
    model.cartButtonTapped.asObservable()
        .subscribe([selection, openCart](const rx::Void&) mutable {
            if (selection.value().empty()) return;
            openCart(selection);
        })
        .disposed(disposeBag);
}

// A market's purchase tab: every refresh and new item gives the state (the
// bar hidden unless running); while running the free agents load (a newer
// load replaces one under way), then the rows and the empty state; the taps
// as `marketsPlayBindPurchaseTaps`.
template <class ViewModel, class Toggle, class OpenCart>
void marketsPlayBindMarketPurchase(ViewModel& model, std::shared_ptr<const MarketsLeagueRepository> leagues,
                                   std::shared_ptr<MarketsUserRepository> users,
                                   const std::shared_ptr<MarketsPlayKindPurchaseOutputs>& outputs, rx::DisposeBag& disposeBag,
                                   Toggle toggle, OpenCart openCart) {
    using S = MarketsPlayGenericState;
    using Item = std::decay_t<decltype(model.itemRelay.value())>;
    using Selection = std::decay_t<decltype(model.selectedPlayers.value())>;
    auto states = rx::combineLatest(model.refreshData.asObservable(), model.itemRelay.asObservable())
                      .map([](const std::tuple<rx::Void, Item>& input) { return std::get<1>(input).state(); })
                      .share();
    states.subscribe([outputs](S s) { outputs->areFiltersHidden.accept(s != S::running); }).disposed(disposeBag);

    const bool isVelandra = leagues && leagues->leagueType() == LeagueType::velandra;
    auto items = model.itemRelay;
    auto repo = model.repository;
    auto loads = states.filter([](S s) { return s == S::running; })
                     .flatMapLatest([items, repo, isVelandra](S) {
                         const auto item = items.value();
                         return repo->getFreeAgents(item.division, item.id, isVelandra);
                     })
                     .share();
    auto listing = marketsPlayFreeAgentsListing(loads, model.filter, model.filterViewModel, disposeBag);
    marketsPlayFreeAgentsRows(listing.shown, model.selectedPlayers, leagues, &marketsPlaySelectsId<Selection>)
        .subscribe([outputs](const MarketsPlayFreeAgentsPurchaseRows& rows) { outputs->rows.accept(rows); })
        .disposed(disposeBag);

    // The state's change clears no error: only the next load does.
    rx::combineLatest(states,
                      outputs->rows.asObservable().map([](const MarketsPlayFreeAgentsPurchaseRows& r) { return r.empty(); }),
                      listing.errors.asObservable())
        .map([items, users](const std::tuple<S, bool, std::optional<fnd::Error>>& input) {
            const auto& [state, noRows, error] = input;
            const bool other = users && users->isOtherDivision(items.value());
            return marketsPlayQuotationPurchaseEmptyViewModel(state, other, noRows, error);
        })
        .subscribe([outputs](const MarketsPlayEmptyViewModel& empty) { outputs->empty.accept(empty); })
        .disposed(disposeBag);

    marketsPlayBindPurchaseTaps(model, outputs, disposeBag, toggle, openCart);
}

// The cart kinds' purchase model (Kind/Purchase/MarketsPlayKindPurchaseList.hpp): the
// market's purchase rules, the cart route `Route::cart(selection)`.
template <class Item, class Repository, class Route, class Selection>
MarketsPlayKindCartPurchaseViewModel<Item, Repository, Route, Selection>::MarketsPlayKindCartPurchaseViewModel(
    rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> items, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<MarketsPlayFreeAgentsFilter> freeAgentsFilter,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> freeAgentsFilterViewModel, ui::StrongRouter<Route> router)
    : MarketsPlayKindPurchaseViewModel(std::move(freeAgentsFilter), std::move(freeAgentsFilterViewModel)),
      selectedPlayers(Selection{}),
      itemRelay(std::move(relay)),
      repository(std::move(items)) {
    marketsPlayBindMarketPurchase(
        *this, std::move(league), std::move(user), outputs_, disposeBag_, &marketsPlayKindToggle<Selection>,
        [router](const rx::BehaviorRelay<Selection>& selection) mutable { router.trigger(Route::cart(selection)); });
}

} // namespace drovo
