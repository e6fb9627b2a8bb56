#pragma once
// The free agents' purchase tab of the kinds that buy through a cart (the
// quotation and standard markets' "Acquista", the roster operations'
// "Aggiungi"): one model and one screen. A kind's model derives from the
// generic one and binds its own selection, loads and rules into the outputs
// (Kind/Purchase/MarketsPlayKindPurchaseRules.hpp); its screen is the generic one
// under the kind's names. The list lies under the filter bar's closed rows
// (the bar covers it while a panel is open; its third button is the cart),
// a tap handing the row's player to the model.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayFreeAgentsShoppingCartButton;

// A purchase tab's row: the shared purchase row and whether the player is in
// the selection (the under badge then highlighted).
enum class MarketsPlayQuotationPurchasePlayerState { selected, normal };

struct CORE_EXPORT MarketsPlayQuotationPurchaseCellViewModel {
    MarketsPlayGenericPurchaseCellViewModel row;
    MarketsPlayQuotationPurchasePlayerState state = MarketsPlayQuotationPurchasePlayerState::normal;
    MarketsPlayQuotationPurchaseCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                              MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                              MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                              std::optional<std::int64_t> underAgeLimit, bool isSelected);
    const MarketsPlayGenericFreeAgent& player() const { return row.player; }
};

using MarketsPlayFreeAgentsPurchaseRows = std::vector<MarketsPlayQuotationPurchaseCellViewModel>;

// What a purchase tab publishes; the kind's model writes it.
struct MarketsPlayKindPurchaseOutputs {
    rx::BehaviorRelay<bool> areFiltersHidden{false};
    rx::BehaviorRelay<std::int64_t> cartCount{0};
    rx::BehaviorRelay<MarketsPlayFreeAgentsPurchaseRows> rows{MarketsPlayFreeAgentsPurchaseRows{}};
    rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
};

class CORE_EXPORT MarketsPlayKindPurchaseViewModel {
public:
    using Rows = MarketsPlayFreeAgentsPurchaseRows;
    MarketsPlayKindPurchaseViewModel(std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                     std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel);
    virtual ~MarketsPlayKindPurchaseViewModel();
    MarketsPlayKindPurchaseViewModel(const MarketsPlayKindPurchaseViewModel&) = delete;
    MarketsPlayKindPurchaseViewModel& operator=(const MarketsPlayKindPurchaseViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<rx::Void> cartButtonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<MarketsPlayGenericFreeAgent> selectedPlayer;

    // Outputs (replaying their latest value; all but the filters' flag on main).
    rx::Observable<bool> areFiltersHidden() const;
    rx::Observable<std::int64_t> cartCount() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;

    // Touched only on the tab's serial queue once the model is built.
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

protected:
    const std::shared_ptr<MarketsPlayKindPurchaseOutputs> outputs_;
    rx::DisposeBag disposeBag_;
};

// What a kind's purchase screen states of itself.
struct MarketsPlayKindPurchaseScreen {
    // The class name, also the outlets' prefix ("<typeName>.cartButton").
    const char* typeName = "";
    std::string screenName;
    // A market's own tab hides the navigation bar on a phone and keeps the
    // list's end above the home indicator; the roster operations' does neither.
    bool isMarketTab = true;
    // The list loads without the overlay: a tab that says so hides a leftover one once bound.
    bool hidesOverlay = true;
};

// The cart kinds' filter bar (the token market's too): the given sortings (the
// first one the default), then the teams, the league's roles, the age and the
// last panel (the value range; the token's purchasable players only).
CORE_EXPORT std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> marketsPlayKindCartFilterViewModel(
    bool isVelandra, std::vector<MarketsPlayFreeAgentsSortingCriteria> sortings,
    MarketsPlayFreeAgentsFilterType lastPanel = MarketsPlayFreeAgentsFilterType::range);

// The selection with the tapped player toggled by id: every record of his id
// out when one is in, else he comes in (at the end of a list).
template <class Selection>
Selection marketsPlayKindToggle(Selection selection, const MarketsPlayGenericFreeAgent& player) {
    const auto removed =
        std::erase_if(selection, [&](const MarketsPlayGenericFreeAgent& chosen) { return chosen.id == player.id; });
    if (removed != 0) return selection;
    if constexpr (requires { selection.push_back(player); }) selection.push_back(player);
    else selection.insert(player);
    return selection;
}

// The purchase tab's model of a market kind that buys through a cart (the
// quotation and standard kinds): the kind's item relay, repository (its
// `getFreeAgents(division, marketId, isVelandra)`), selection type (toggled by
// `marketsPlayKindToggle`) and the cart route it opens over the selection. The rules are
// `marketsPlayBindMarketPurchase`'s (Kind/Purchase/MarketsPlayKindPurchaseRules.hpp,
// which defines the constructor): a kind names the model as an alias and
// instantiates it once, explicitly, in its own .cpp.
template <class Item, class Repository, class Route, class Selection>
class CORE_EXPORT MarketsPlayKindCartPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    MarketsPlayKindCartPurchaseViewModel(rx::BehaviorRelay<Item> itemRelay, std::shared_ptr<Repository> repository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsUserRepository> userRepository,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                         ui::StrongRouter<Route> router);

    const rx::BehaviorRelay<Selection> selectedPlayers;
    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
};

} // namespace drovo
