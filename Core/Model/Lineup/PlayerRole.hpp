#pragma once
// The role codes of both game modes (classic P, D, C, A; Velandra the rest),
// with their display names, badge colours, numbers towards the line-up switch
// engine, the two role lists and the Velandra display order. JSON: the code
// as one string (fnd::json through toRaw/fromRaw); another string fails.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class PlayerRole { P, Por, D, Ds, Dc, Dd, B, C, Cs, Cc, Cd, M, E, A, W, Pc, T };

CORE_EXPORT std::string toRaw(PlayerRole role);
// Exact, case-sensitive match of a code; none otherwise.
CORE_EXPORT std::optional<PlayerRole> playerRoleFromRaw(std::string_view raw);
CORE_EXPORT bool fromRaw(const std::string& raw, PlayerRole& out);
// The codes of a ";"-separated text that are role codes, in order (nothing trimmed, duplicates kept).
CORE_EXPORT std::vector<PlayerRole> playerRoleList(std::string_view text);

// Orange P and Por; the asset colour "greenAppleTwo" (light, looked up at each
// call) for the defenders; blue midfielders; red A and Pc; violet W and T.
CORE_EXPORT ui::Color color(PlayerRole role);
// None for Dc and Cc.
CORE_EXPORT std::optional<std::string> displayName(PlayerRole role);
// C and A depend on the game mode (3 and 4 classic, 12 and 15 Velandra).
CORE_EXPORT int roleIdentifier(PlayerRole role, LeagueType leagueType);
// P, D, C, A.
CORE_EXPORT const std::vector<PlayerRole>& classicRoles();
// Por, Dc, B, Dd, Ds, E, M, C, W, T, A, Pc (Cs, Cc and Cd are in neither list).
CORE_EXPORT const std::vector<PlayerRole>& velandraRoles();
// The rank of each Velandra role for sorting (T before W).
CORE_EXPORT const std::map<PlayerRole, int>& velandraOrder();

// At least one role in common (empty lists share none).
CORE_EXPORT bool sharesRole(const std::vector<PlayerRole>& roles, const std::vector<PlayerRole>& other);
// Each display name (empty without one) followed by ".": "Portiere.Difensore.".
CORE_EXPORT std::string accessibleDescription(const std::vector<PlayerRole>& roles);

} // namespace drovo
