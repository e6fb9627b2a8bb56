#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "CoreExport.hpp"

namespace drovo {

template <class Player>
struct MarketsRosterCartKind;

using MarketsPlayRosterCartToast = MarketsPlayQuotationCartToast;
// A release cart of roster players (the roster market's and the standard market's): the rows by the players'
// models, the roster left after the release in the strip, "Nessun calciatore da svincolare" while empty; the
// cart adds how it sends.
CORE_EXPORT MarketsRosterCartKind<MarketsPlayReleasablePlayer> marketsPlayRosterReleaseKind(
    MarketsPlayRosterPurchaseCartActionRelay actions, bool isVelandra, std::optional<std::int64_t> underAge);

} // namespace drovo
