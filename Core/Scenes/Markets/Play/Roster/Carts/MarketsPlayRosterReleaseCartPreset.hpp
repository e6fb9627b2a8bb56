#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class MarketsPlayRosterReleaseCartPreset { fullPurchaseValue, halfPurchaseValue, fullXEVp, halfXEVp, zero, one };

// The preset of a chip's position; none past the last.
CORE_EXPORT std::optional<MarketsPlayRosterReleaseCartPreset> marketsPlayRosterReleaseCartPreset(std::int64_t raw);
// The preset's localised description.
CORE_EXPORT std::string description(MarketsPlayRosterReleaseCartPreset preset);
// What the preset gives a player: his cost or XEV quotation (0 without one)
// in full or halved toward zero, 0 or 1. Not capped at 999.
CORE_EXPORT std::int64_t presetValue(MarketsPlayRosterReleaseCartPreset preset, const MarketsPlayReleasablePlayer& player,
                                     LeagueType leagueType);

} // namespace drovo
