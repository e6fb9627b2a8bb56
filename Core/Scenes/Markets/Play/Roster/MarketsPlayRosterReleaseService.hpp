#pragma once
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterChangeService.hpp"

namespace drovo {

using MarketsPlayRosterReleaseService = MarketsPlayRosterChangeService<"v1/admin/action/free/">;

} // namespace drovo
