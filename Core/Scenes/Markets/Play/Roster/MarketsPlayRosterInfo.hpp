#pragma once
// The playing team's roster in one market, as the market screens use it.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfoDTO.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayRosterInfoPlayer {
    std::int64_t id = 0;
    std::int64_t releaseValue = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayRosterInfoPlayer&) const = default;
};

struct CORE_EXPORT MarketsPlayRosterInfo {
    std::vector<std::int64_t> playersInRole;
    std::vector<std::int64_t> winningPlayersByRole;
    std::vector<MarketsPlayRosterInfoPlayer> playersInRoster;
    std::int64_t numberOfUnderPlayers = 0;
    std::int64_t availableCredits = 0;

    // Missing lists are empty and missing counts 0; no reply at all gives the same.
    explicit MarketsPlayRosterInfo(const std::optional<MarketsPlayRosterInfoDTO>& dto);
    bool operator==(const MarketsPlayRosterInfo&) const = default;
};

} // namespace drovo
