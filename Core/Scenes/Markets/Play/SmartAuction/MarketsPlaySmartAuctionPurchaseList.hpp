#pragma once
// The "Apri" tab: the free players on whom the user's team may open an
// auction now (a role called by a round still open), filtered, sorted and
// searched with the shared filter bar, the team's summary behind the bar's
// third button, an empty view for every state, and the road to the create
// screen: a tap asks the player's round (the newest tap wins), then opens
// the bid flow; a created auction shows its popup and reloads the list.
// Loads only while the market runs and the tab is on screen.
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"

namespace ui {
}

namespace drovo {

using MarketsPlaySmartAuctionToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The empty view of a state: why nothing can be opened, no results, or hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlaySmartAuctionPurchaseEmptyViewModel(MarketsPlaySmartAuctionState state,
                                                                                    bool isOtherDivision, bool isListEmpty);

} // namespace drovo
