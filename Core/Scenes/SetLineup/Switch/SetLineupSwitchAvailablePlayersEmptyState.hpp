#pragma once
// Why nobody can be chosen for a switch: the pitch is incomplete, no bench
// player fits, or only with a starter already playing out of position.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class SetLineupSwitchAvailablePlayersEmptyState { noStarters, noAvailablePlayers, noFormationWithoutMalus };

// The localisation key of the empty list's text.
CORE_EXPORT std::string localizationKey(SetLineupSwitchAvailablePlayersEmptyState state);
// The empty list's text.
CORE_EXPORT std::string emptyListText(SetLineupSwitchAvailablePlayersEmptyState state);

} // namespace drovo
