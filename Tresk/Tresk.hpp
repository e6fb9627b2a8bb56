#pragma once
// The library's exported names as the application knows them. The records and
// the log are plain C++ types, so the exported names are the same types.
#include <cstdint>

#include "Tresk/ErrorCodes.hpp"
#include "Tresk/Greeting.hpp"
#include "Tresk/IOSPlatform.hpp"
#include "Tresk/Log.hpp"
#include "Tresk/Platform.hpp"
#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"
#include "Tresk/SwitchJs.hpp"
#include "Tresk/SwitchLineupOutput.hpp"
#include "Tresk/TreskSwitch.hpp"

namespace tresk {

using TreskSwitchJs = SwitchJs;
using TreskSoccerPlayerTresk = SoccerPlayerTresk;
using TreskSwitchBenchwarmersOutput = SwitchBenchwarmersOutput;
using TreskSwitchBenchwarmersOutputAvailableBenchwarmer = SwitchBenchwarmersOutput::AvailableBenchwarmer;
using TreskSwitchLineupOutput = SwitchLineupOutput;
using TreskLog = Log;
using TreskPlatform = Platform;
using TreskIOSPlatform = IOSPlatform;
using TreskGreeting = Greeting;
using TreskInt = std::int32_t;

} // namespace tresk
