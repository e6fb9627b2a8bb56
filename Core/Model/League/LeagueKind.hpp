#pragma once
// The kind of a league of the user's list: 0 ordinary private league, 1 open league.
#include <cstdint>
#include <optional>

namespace drovo {

enum class LeagueKind { standard = 0, open = 1 };

inline std::int64_t toRaw(LeagueKind k) { return static_cast<std::int64_t>(k); }
inline std::optional<LeagueKind> leagueKindFromRaw(std::int64_t raw) {
    if (raw == 0) return LeagueKind::standard;
    if (raw == 1) return LeagueKind::open;
    return std::nullopt;
}

} // namespace drovo
