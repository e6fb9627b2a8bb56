#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"

namespace drovo {

using MarketsPlayRosterCartValues = std::map<std::int64_t, std::optional<std::int64_t>>;

} // namespace drovo
