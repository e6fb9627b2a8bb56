#pragma once
// One fantasy team of the league: a header (badge, name, coaches, credits,
// roster status; a tap on the roster area opens the roster card) over two
// tabs, the roster by role and the calendar of the current competition.
// Made with the stored team; shows its values as they were at that moment.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace ui {
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class GradientView;
class RLM_Fantasquadre;
class ShirtLogoView;
class TeamDetailViewModel;

class CORE_EXPORT TeamDetailController : public BaseXIBController, public ui::TabSwipeDelegate {
public:
    static constexpr const char* typeName = "TeamDetailController";
    explicit TeamDetailController(std::shared_ptr<RLM_Fantasquadre> team);
    ~TeamDetailController() override;

    std::weak_ptr<GradientView> headerView;
    std::weak_ptr<ui::Label> teamLabel;
    std::weak_ptr<ui::Label> playerLabel;
    std::weak_ptr<ui::Label> creditsLabel;
    std::weak_ptr<ui::Label> creditsValueLabel;
    std::weak_ptr<ui::View> tabsContainerView;
    std::weak_ptr<ShirtLogoView> shirtLogoView;
    std::weak_ptr<ui::ImageView> completeRosterIndicator;
    std::shared_ptr<ui::TapGestureRecognizer> rosterTapRecognizer;
    std::shared_ptr<TeamDetailViewModel> viewModel;
    std::shared_ptr<RLM_Fantasquadre> team;
    std::shared_ptr<ui::TabSwipeController> tabs;

    std::optional<std::string> screenName() const override { return "fantateam_detail"; }
    bool canPresentInterstitial() const override { return true; }

    // The page of a tab: 0 the roster, 1 the calendar; a larger index is
    // reported and gets the calendar.
    std::shared_ptr<ui::ViewController> page(std::size_t index);
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        return page(index);
    }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
};

} // namespace drovo
