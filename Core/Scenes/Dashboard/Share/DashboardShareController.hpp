#pragma once
// The shirt share screen: the user's team shirt in a round frame, shared with
// the application's watermark over it through the share sheet; the share is
// counted with the shirt's sponsor ("event_share_shirt_<id>_tap", 0 without one).
#include <cstdint>
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT DashboardShareController : public BaseXIBController {
public:
    static constexpr const char* typeName = "DashboardShareController";
    DashboardShareController();
    ~DashboardShareController() override;

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::int64_t sponsorId = 0;

    std::optional<std::string> screenName() const override { return "dashboard_shirt_share"; }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void shareButtonPressed(const std::shared_ptr<ui::View>& sender);
    void closeButtonPressed();
    // Nothing without the watermark or before the shirt has arrived.
    virtual void shareShirt(const std::shared_ptr<ui::View>& sender);

    static void registerLayout();
};

} // namespace drovo
