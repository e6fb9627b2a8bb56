#pragma once
// The league profile screen: logo (shared through the share sheet), name,
// foundation year, counts and main administrator; the edit button for the
// league's administrators.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class AlertAction;
class Button;
class Label;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class GradientView;
class LeagueProfileViewModel;

class CORE_EXPORT LeagueProfileController : public BaseXIBController {
public:
    explicit LeagueProfileController(std::shared_ptr<LeagueProfileViewModel> viewModel);
    ~LeagueProfileController() override;

    std::optional<std::string> screenName() const override { return "league_profile"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    // An action sheet of the actions, in order.
    void presentEditOptions(const std::vector<std::shared_ptr<ui::AlertAction>>& actions);

    std::weak_ptr<ui::View> imageContainerView;
    std::weak_ptr<pictoran::DownloadableImageView> leagueImageView;
    std::weak_ptr<ui::Button> editButton;
    std::weak_ptr<ui::Button> shareButton;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::weak_ptr<ui::Label> yearLabels;
    std::weak_ptr<ui::Label> teamsLabel;
    std::weak_ptr<ui::Label> competitionsLabel;
    std::weak_ptr<ui::Label> superAdminLabel;
    // The band behind the logo.
    std::weak_ptr<GradientView> gradientView;
    std::shared_ptr<LeagueProfileViewModel> viewModel;
};

} // namespace drovo
