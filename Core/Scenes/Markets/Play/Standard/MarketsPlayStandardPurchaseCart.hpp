#pragma once
// The standard market's purchase cart over the purchase tab's very selection:
// one row per player with a price field (the roster rows' amount field), the
// live summary of the typed prices against the item's credits and roster
// rules, and "Acquista", enabled once every player has a price (0 counts) and
// no role is above its maximum; an overrun of the credits or of the roster
// size is only coloured. One request buys them all; taps while it runs are
// ignored. A success reloads the team's roster, empties the selection,
// refreshes the league's teams and shows a toast (the cart pops when it goes,
// where it was pushed); a failure shows the markets error and keeps rows and
// prices.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActions.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"

namespace ui {
}

namespace drovo {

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

} // namespace drovo
