#pragma once
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterChangeService.hpp"

namespace drovo {

using MarketsPlayRosterReleaseService = MarketsPlayRosterChangeService<"v1/admin/action/free/">;

} // namespace drovo
