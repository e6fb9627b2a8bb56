#pragma once
// Tells a user whose team has no sponsor shirt yet that one is required,
// with the team's logo and shirt; its button closes the notice and opens the
// shirt editor for the user's team on the presenter's navigation stack.
// Over the full screen, cross-dissolve.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RLM_Fantasquadre;
class WarningControllerDelegate;

class CORE_EXPORT SponsorWarningController : public BaseXIBController {
public:
    SponsorWarningController();
    ~SponsorWarningController() override;

    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    // Set by the presenter before presenting.
    std::shared_ptr<RLM_Fantasquadre> team;
    std::weak_ptr<WarningControllerDelegate> delegate;

    std::optional<std::string> screenName() const override { return "dashboard_mandatory_shirt_sponsor"; }
    void viewDidLoad() override;
    // The proceed button's action.
    void proceedButtonTapped();

    static void registerLayout();
};

} // namespace drovo
