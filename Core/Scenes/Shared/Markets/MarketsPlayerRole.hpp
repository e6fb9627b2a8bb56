#pragma once
// The roles of the markets: the classic roles and coach, the Velandra roles,
// the Velandra outfield group (MOV) and the Velandra coach. Wire value: the
// position plus one (1 to 19); other screens sort roles by case position.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class MarketsPlayerRole {
    Portiere = 1,
    Difensore,
    Centrocampista,
    Attaccante,
    Allenatore,
    Por,
    Dd,
    Ds,
    Dc,
    E,
    M,
    C,
    T,
    W,
    A,
    Pc,
    MOV,
    AllenatoreVelandra,
    B,
};

inline std::int64_t toRaw(MarketsPlayerRole role) { return static_cast<std::int64_t>(role); }
inline std::optional<MarketsPlayerRole> marketsPlayerRoleFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 19) return std::nullopt;
    return static_cast<MarketsPlayerRole>(raw);
}

// Localised role names, built anew at every call (the localisation table may
// change). A role without an entry is absent.
CORE_EXPORT std::map<MarketsPlayerRole, std::string> pluralDescriptions();
CORE_EXPORT std::map<MarketsPlayerRole, std::string> singularDescriptions();

// The role table: badge colours (named colours resolved for light) and
// localised short labels; the two coaches have no row.
CORE_EXPORT std::map<MarketsPlayerRole, ui::Color> marketsRoleColors();
CORE_EXPORT std::map<MarketsPlayerRole, std::string> marketsRoleAbbreviations();
// Black, and "-", for a role without a row (or a colour missing from the assets).
CORE_EXPORT ui::Color color(MarketsPlayerRole role);
CORE_EXPORT std::string abbreviation(MarketsPlayerRole role);

// A role code read as a markets role: classic (C → Centrocampista, A →
// Attaccante) or Velandra (C → C, A → A); the other codes read alike.
CORE_EXPORT MarketsPlayerRole classicMarketsRole(PlayerRole role);
CORE_EXPORT MarketsPlayerRole velandraMarketsRole(PlayerRole role);
CORE_EXPORT std::vector<MarketsPlayerRole> classicMarketsRoles(const std::vector<PlayerRole>& roles);
CORE_EXPORT std::vector<MarketsPlayerRole> velandraMarketsRoles(const std::vector<PlayerRole>& roles);

// Portiere, Difensore, Centrocampista, Attaccante.
CORE_EXPORT const std::vector<MarketsPlayerRole>& classicRoleOrder();
// Por, Dc, B, Dd, Ds, E, M, C, W, T, A, Pc.
CORE_EXPORT const std::vector<MarketsPlayerRole>& velandraRoleOrder();

} // namespace drovo
