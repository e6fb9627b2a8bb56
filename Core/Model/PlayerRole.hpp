#pragma once
// The role codes of both game modes (classic P, D, C, A; Velandra the rest).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

enum class PlayerRole { P, Por, D, Ds, Dc, Dd, B, C, Cs, Cc, Cd, M, E, A, W, Pc, T };

CORE_EXPORT std::string_view toRaw(PlayerRole role);
// Exact, case-sensitive match of a code; none otherwise.
CORE_EXPORT std::optional<PlayerRole> playerRoleFromRaw(std::string_view raw);
// The codes of a ";"-separated text that are role codes, in order (nothing trimmed, duplicates kept).
CORE_EXPORT std::vector<PlayerRole> playerRoleList(std::string_view text);

} // namespace drovo
