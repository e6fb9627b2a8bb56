#include "Core/ViewControllers/SideMenu/SideMenuController.hpp"

namespace drovo {

SideMenuController::SideMenuController() = default;
SideMenuController::~SideMenuController() = default;

} // namespace drovo
