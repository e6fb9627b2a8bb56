/*
 * Passes the class name to the base controller and adds nothing else.
 */
#include "Core/ViewControllers/SideMenu/SideMenuController.hpp"

namespace drovo {

SideMenuController::SideMenuController() : BaseXIBController(ClassName("SideMenuController")) {}
SideMenuController::~SideMenuController() = default;

} // namespace drovo
