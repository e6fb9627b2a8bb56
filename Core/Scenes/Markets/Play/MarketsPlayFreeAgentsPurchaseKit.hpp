#pragma once
// What the free-agents purchase tabs (the quotation and standard markets' and
// the roster operations' "Aggiungi") share; included by their .cpp files only.
// The model side: each load's players through the filter engine, touched on
// its own serial queue only, as rows of the quotation purchase cell with the
// selection marked. The screen side: the list under the filter bar's closed
// rows (the bar covers it while a panel is open; its third button is the
// cart), a tap handing the row's player on.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButtonViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilterView;

using MarketsPlayFreeAgentsPurchaseRows = std::vector<MarketsPlayQuotationPurchaseCellViewModel>;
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
rx::Observable<MarketsPlayFreeAgentsPurchaseRows>
marketsPlayFreeAgentsRows(const rx::Observable<std::shared_ptr<const MarketsPlayFreeAgentsShown>>& shown,
                          const rx::BehaviorRelay<Selection>& selection, std::shared_ptr<const MarketsLeagueRepository> leagues,
                          IsSelected isSelected) {
    const bool isVelandra = leagues && leagues->leagueType() == LeagueType::velandra;
    return rx::combineLatest(shown, selection.asObservable())
        .map([leagues, isVelandra, isSelected](const std::tuple<std::shared_ptr<const MarketsPlayFreeAgentsShown>, Selection>& input) {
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
// order of the taps; the cart button hands a non-empty selection to `openCart`.
template <class ViewModel, class Toggle, class OpenCart>
void marketsPlayBindPurchaseTaps(ViewModel& model, rx::DisposeBag& disposeBag, Toggle toggle, OpenCart openCart) {
    auto toggles = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.global_dispatch_queue.serial",
                                                                      dispatch::QoS::userInteractive);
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

// What a market's purchase tab (quotation, standard) publishes.
struct MarketsPlayMarketPurchaseOutputs {
    rx::BehaviorRelay<bool> areFiltersHidden{false};
    rx::BehaviorRelay<MarketsPlayFreeAgentsPurchaseRows> rows{MarketsPlayFreeAgentsPurchaseRows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
    rx::BehaviorRelay<MarketsPlayGenericState> state{MarketsPlayGenericState::running};
};

// A market's purchase tab: every refresh and new item gives the state (the
// bar hidden unless running); while running the free agents load (a newer
// load replaces one under way), then the rows and the empty state; the taps
// as `marketsPlayBindPurchaseTaps`.
template <class ViewModel, class Toggle, class OpenCart>
void marketsPlayBindMarketPurchase(ViewModel& model, const std::shared_ptr<MarketsPlayMarketPurchaseOutputs>& outputs,
                                   rx::DisposeBag& disposeBag, Toggle toggle, OpenCart openCart) {
    using S = MarketsPlayGenericState;
    using Item = std::decay_t<decltype(model.itemRelay.value())>;
    using Selection = std::decay_t<decltype(model.selectedPlayers.value())>;
    auto states = rx::combineLatest(model.refreshData.asObservable(), model.itemRelay.asObservable())
                      .map([](const std::tuple<rx::Void, Item>& input) { return std::get<1>(input).state(); })
                      .share();
    states.subscribe([outputs](S s) {
              outputs->state.accept(s);
              outputs->areFiltersHidden.accept(s != S::running);
          })
        .disposed(disposeBag);

    const auto leagues = model.leagueRepository;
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
    auto users = model.userRepository;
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

    marketsPlayBindPurchaseTaps(model, disposeBag, toggle, openCart);
}

// The tab's table: the rows in the quotation purchase cell; a tap hands the row's player to `selected`.
struct CORE_EXPORT MarketsPlayFreeAgentsPurchaseTable
    : RowsDataSource<MarketsPlayQuotationPurchaseCell, MarketsPlayFreeAgentsPurchaseRows::value_type>, ui::TableViewDelegate {
    rx::PublishRelay<MarketsPlayGenericFreeAgent> selected;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
};

// The tab's views, each named "<typeName>.<outlet>", in a new root.
CORE_EXPORT std::shared_ptr<ui::View> marketsPlayFreeAgentsPurchaseRoot(
    const std::string& typeName, const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
    const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton>& cartButton,
    std::shared_ptr<MarketsPlayFreeAgentsFilterView>& filterView, std::shared_ptr<ui::TableView>& tableView,
    std::shared_ptr<MarketsPlayEmptyView>& emptyView);

// What the tab's screen draws; no overlay binding without `overlay`.
struct MarketsPlayFreeAgentsPurchaseDrawing {
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;
    rx::Observable<MarketsPlayFreeAgentsPurchaseRows> rows;
    rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> cart;
    rx::Observable<MarketsPlayEmptyViewModel> empty;
    std::optional<rx::Observable<bool>> overlay;
    rx::Observable<bool> filtersHidden;
};

// Binds the drawing to the views, which it holds weakly.
CORE_EXPORT void marketsPlayBindFreeAgentsPurchase(const MarketsPlayFreeAgentsPurchaseDrawing& drawing, rx::DisposeBag& disposeBag,
                                                   const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
                                                   const std::shared_ptr<MarketsPlayFreeAgentsFilterView>& filterView,
                                                   const std::shared_ptr<ui::TableView>& tableView,
                                                   const std::shared_ptr<MarketsPlayEmptyView>& emptyView,
                                                   const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton>& cartButton);

// Taps on rows go to `selectedPlayer`, taps on the cart to `cartTapped`.
CORE_EXPORT void marketsPlayBindFreeAgentsPurchaseInputs(rx::DisposeBag& disposeBag,
                                                         const std::shared_ptr<MarketsPlayFreeAgentsPurchaseTable>& table,
                                                         const rx::PublishRelay<MarketsPlayGenericFreeAgent>& selectedPlayer,
                                                         MarketsPlayFreeAgentsShoppingCartButton& cartButton,
                                                         rx::PublishRelay<rx::Void> cartTapped);

} // namespace drovo
