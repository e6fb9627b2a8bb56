#include "Core/Scenes/SetLineup/SetLineup.hpp"

#include "Core/Scenes/SetLineup/SetLineupAdminViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreens.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeSetLineupAdminScreen() { return SetLineupAdminController::make(std::make_shared<SetLineupAdminViewModel>()); }

} // namespace drovo
