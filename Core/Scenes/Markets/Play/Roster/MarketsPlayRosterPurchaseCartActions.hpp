#pragma once
// What a cart row reports: take a player out, or the amount its field now
// holds (none: empty or not a number).
#include <cstdint>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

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
