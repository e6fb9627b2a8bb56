#pragma once
// The standard market's purchase cart over the purchase tab's very selection:
// one row per player with a price field (the roster rows' amount field), the
// live summary of the typed prices against the item's credits and roster
// rules, and "Acquista", enabled once every player has a price (0 counts) and
// no role is above its maximum; an overrun of the credits or of the roster
// size is only coloured. One request buys them all, confirmed as every market
// cart is: a success reloads the team's roster and empties the selection, a
// failure keeps rows and prices.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// The standard market's purchase tab ("Acquista"): the cart kinds' tab on the
// quotation purchase row, its selection a set by player id. No limit is checked here.

using MarketsPlayStandardPurchaseViewModel =
    MarketsPlayKindCartPurchaseViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute,
                                         MarketsPlayStandardSelection>;

// A row reports a removal or the price its field holds at the end of editing.
using MarketsPlayStandardPurchaseCartActions = MarketsPlayRosterPurchaseCartActions;
// The row of one player: his badge, name, club, price (none shows "-") and under badge.
using MarketsPlayStandardPurchaseCartCellViewModel = MarketsPlayRosterPurchaseCartCellViewModel;

// The roster cart row under this cart's own reuse identifier and outlet names.
class CORE_EXPORT MarketsPlayStandardPurchaseCartCell : public MarketsPlayRosterPurchaseCartCell {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseCartCell";
    MarketsPlayStandardPurchaseCartCell();
    std::string className() const override { return typeName; }
};

class CORE_EXPORT MarketsPlayStandardPurchaseCartViewModel
    : public MarketsPlayKindPurchaseCartModel<MarketsPlayStandardPurchaseCartCellViewModel, MarketsPlayStandardItem,
                                              MarketsPlayStandardSelection, MarketsPlayStandardPurchaseCartRepository> {
public:
    MarketsPlayStandardPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay, bool isVelandra,
                                             rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers,
                                             std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> repository,
                                             std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayStandardPurchaseCartViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;

    // The team's roster as last reloaded (replayed); none until then or after a failure.
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;

private:
    struct Roster;
    std::shared_ptr<Roster> roster_;
};

} // namespace drovo
