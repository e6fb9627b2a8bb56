#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct MarketsPlayTokenMovementsPurchaser {
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
    std::int64_t playerId = 0;
    // The buying team's name.
    std::string name;
    // The viewer administers the league; the buyer is the viewer's team.
    bool isAdmin = false;
    bool isUser = false;
    bool operator==(const MarketsPlayTokenMovementsPurchaser&) const = default;
};

} // namespace drovo
