#pragma once
// The push-notification topics screen, as far as the settings list needs it:
// a titled screen the list pushes (its topics come with the communications
// feature).
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT NotificationSettingsController : public BaseXIBController {
public:
    NotificationSettingsController();
    std::optional<std::string> screenName() const override { return "impostazioni_notifiche"; }
    void viewDidLoad() override;
};

} // namespace drovo
