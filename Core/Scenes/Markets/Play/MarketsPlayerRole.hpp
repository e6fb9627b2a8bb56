#pragma once
// The roles of the markets: the four classic roles, the Velandra goalkeeper
// and the Velandra outfield players as one group.
#include <map>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

// The classic roles, the Velandra goalkeeper and outfield group the markets'
// summaries count by, then the coach and the Velandra roles of the role chips.
enum class MarketsPlayerRole {
    Portiere, Difensore, Centrocampista, Attaccante, Por, MOV,
    Allenatore, Dd, Ds, Dc, E, M, C, T, W, A, Pc, B,
};

// Localised role names, built anew at every call (the localisation table may
// change). A role without an entry is absent.
CORE_EXPORT std::map<MarketsPlayerRole, std::string> pluralDescriptions();
CORE_EXPORT std::map<MarketsPlayerRole, std::string> singularDescriptions();

} // namespace drovo
