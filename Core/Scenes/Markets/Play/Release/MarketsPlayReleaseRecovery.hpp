#pragma once
// The short text of a release-recovery rule, as every kind's rules screen
// shows it: the rule's localised short description and, for the percentage
// rules, a blank, the percentage and "%".
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT std::string recoveryValueShortText(const MarketsReleasedPlayersRecoveryValue& value);

} // namespace drovo
