#pragma once
// The reminder that tracking can be allowed in the system settings, for a
// person who refused it. Full screen, from below.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
}

namespace drovo {

class TrackingReminderViewModel;

class CORE_EXPORT TrackingReminderController : public BaseXIBController {
public:
    static constexpr const char* settingsOpenedEvent = "event_tracking_settings_opened_tap";
    static constexpr const char* settingsDismissedEvent = "event_tracking_settings_dismissed_tap";

    explicit TrackingReminderController(std::shared_ptr<TrackingReminderViewModel> viewModel);
    ~TrackingReminderController() override;

    std::weak_ptr<ui::Button> settingsButton;
    std::weak_ptr<ui::Button> closeButton;
    std::shared_ptr<TrackingReminderViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "tracking_recovery"; }
    bool canPresentInterstitial() const override { return false; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    static void registerLayout();
};

} // namespace drovo
