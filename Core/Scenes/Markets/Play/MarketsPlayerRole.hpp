#pragma once
// The roles of the markets: the four classic roles, the Velandra goalkeeper
// and the Velandra outfield players as one group.
#include <map>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class MarketsPlayerRole { Portiere, Difensore, Centrocampista, Attaccante, Por, MOV };

// Localised role names, built anew at every call (the localisation table may
// change). A role without an entry is absent.
CORE_EXPORT std::map<MarketsPlayerRole, std::string> pluralDescriptions();
CORE_EXPORT std::map<MarketsPlayerRole, std::string> singularDescriptions();

} // namespace drovo
