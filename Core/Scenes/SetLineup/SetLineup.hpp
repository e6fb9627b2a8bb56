#pragma once
// Setting the line-up, as the shell and other features open it.
#include <cstdint>
#include <memory>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchResources.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// The administrator's line-up setting for the league's teams.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeSetLineupAdminScreen();

// The team's own line-up in the competition, with a coach's checks even for an
// administrator; the error when it cannot be read.
CORE_EXPORT fnd::Result<std::shared_ptr<ui::ViewController>> makeSetLineupScreen(std::int64_t competitionId, std::int64_t teamId);

} // namespace drovo
