#pragma once
// The won-match screen: over the dashboard, both teams' shirts and names, the
// final score and a looping celebration; a tap on the share area closes it and
// hands a picture of the card (without the share area and close button) to
// the dashboard's share sheet.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class AnimationView;
class Button;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class DashboardMatchWinViewModel;
class GradientView;

class CORE_EXPORT DashboardMatchWinController : public BaseXIBController {
public:
    static constexpr const char* typeName = "DashboardMatchWinController";
    explicit DashboardMatchWinController(std::shared_ptr<DashboardMatchWinViewModel> viewModel);
    ~DashboardMatchWinController() override;

    std::weak_ptr<ui::Button> closeButton;
    std::weak_ptr<ui::View> shareContainer;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamShirtImage;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamShirtimage;
    std::weak_ptr<ui::Label> resultLabel;
    std::weak_ptr<ui::Label> homeTeamLabel;
    std::weak_ptr<ui::Label> awayTeamLabel;
    std::weak_ptr<ui::AnimationView> animationView;
    std::weak_ptr<GradientView> gradientView;
    std::shared_ptr<ui::TapGestureRecognizer> shareTapGestureRecognizer;
    const std::shared_ptr<DashboardMatchWinViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_win_special_card"; }
    void viewDidLoad() override;
    // Reported to the model.
    void viewDidAppear(bool animated) override;
    // Closes, then renders the card and hands it over.
    void share();

    static void registerLayout();
};

} // namespace drovo
