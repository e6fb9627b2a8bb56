#pragma once
// The records a players filter bar shows whichever list it filters: the sort
// and filter buttons' state, the badge and role chips, the range slider's
// model; and the named-colour reader they share.
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// A named colour resolved for the light appearance, at the alpha; clear when
// the assets lack it.
CORE_EXPORT ui::Color playersListLightColor(const std::string& name, double alpha = 1);

// The sort and filter buttons' look: an active button shows its dot.
enum class DefaultMarketsPlayFreeAgentsFilterButtonState { active, inactive };

} // namespace drovo
