#pragma once
// The purchase list, the token market's second tab: while the user's team
// may buy it lists the free agents with their line-up for the matchday
// (loaded at every appearance), else it says why. A tap on a row that may be
// bought asks for the purchase popup. The shared filter engine sorts and
// narrows the list by the filter bar's choices; it is touched only on the
// list's own serial queue (each new list and each batch of choices reach it
// there as copies), and rows reach the main thread as copies. The shared
// filter bar (search, sorting, filters) sits over the list.

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The empty view for a purchase state: why the team cannot buy (the cart
// image), no results of an open list (the search image), else hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayTokenPurchaseEmptyViewModel(MarketsPlayTokenPurchaseState state,
                                                                            bool isListEmpty);

} // namespace drovo
