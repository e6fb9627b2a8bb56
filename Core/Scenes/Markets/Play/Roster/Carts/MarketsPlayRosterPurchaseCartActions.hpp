#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

// One row of a roster cart (the purchase cart, the release carts, the
// standard market's release cart): the player's badge, name and club, the
// under-age badge, the amount field and the remove button. The row changes no
// cart state: it reports what the user did on the cart's action relay.

// What a cart row reports: take a player out, or the amount its field now
// holds (none: empty or not a number).
struct CORE_EXPORT MarketsPlayRosterPurchaseCartActions {
    enum class Kind { removePlayer, changeValue };
    Kind kind = Kind::removePlayer;
    std::int64_t playerId = 0;
    std::optional<std::int64_t> value;

    static MarketsPlayRosterPurchaseCartActions removePlayer(std::int64_t id);
    static MarketsPlayRosterPurchaseCartActions changeValue(std::int64_t playerId, std::optional<std::int64_t> value);
    bool operator==(const MarketsPlayRosterPurchaseCartActions&) const = default;
};

} // namespace drovo
