#pragma once
// The operations' first tab ("Aggiungi"): the division's free players
// through the shared filter bar, loaded at every appearance; a tap toggles
// the player in the selection (any number), and the bar's cart button opens
// the purchase cart for the team over that very selection.
#include <optional>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
}

namespace drovo {

// An error: its markets text over "markets_placeholder_error"; no rows: no
// results over "markets_placeholder_search"; otherwise hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error,
                                                                             bool noRows);

} // namespace drovo
