#pragma once
// The screen that explains the tracking authorisation before the system
// prompt; its button starts the request. Over the full screen, cross-dissolve.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ImageView;
} // namespace ui

namespace drovo {

class TrackingViewModel;

class CORE_EXPORT TrackingController : public BaseXIBController {
public:
    static constexpr const char* lastShownKey = "last_time_tracking_settings";

    explicit TrackingController(std::shared_ptr<TrackingViewModel> viewModel);
    ~TrackingController() override;

    std::weak_ptr<ui::Button> nextButton;
    std::weak_ptr<ui::ImageView> trackingHeader;
    std::shared_ptr<TrackingViewModel> viewModel;

    bool canPresentInterstitial() const override { return false; }
    void viewDidLoad() override;
    void bindInputs() override;

    static void registerLayout();
};

} // namespace drovo
