#include "Core/Scenes/Settings/NotificationSettingsController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"

namespace drovo {

NotificationSettingsController::NotificationSettingsController()
    : BaseXIBController(ClassName("NotificationSettingsController")) {}

void NotificationSettingsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("setting_push_title"), "");
}

} // namespace drovo
