/*
 * Converts the game mode to and from its integer code; a code other than 1 or 2, 0 included, gives
 * none.
 */
#pragma once
// The league's game mode: classic 1, Velandra 2.
#include <cstdint>
#include <optional>

namespace drovo {

enum class LeagueType { classic = 1, velandra = 2 };

inline std::int64_t toRaw(LeagueType t) { return static_cast<std::int64_t>(t); }
inline std::optional<LeagueType> leagueTypeFromRaw(std::int64_t raw) {
    if (raw == 1) return LeagueType::classic;
    if (raw == 2) return LeagueType::velandra;
    return std::nullopt;
}

} // namespace drovo
