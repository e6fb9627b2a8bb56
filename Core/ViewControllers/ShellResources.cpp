#include "Core/ViewControllers/ShellResources.hpp"

#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerShellResources() {
    ui::Image::registerNamed("search.icon", {18, 18}, 3);
    LoadingCell::registerLayout();
    BottomMenuCell::registerLayout();
    LegacyBottomMenuController::registerLayout();
    MaintenanceController::registerLayout();
}

} // namespace drovo
