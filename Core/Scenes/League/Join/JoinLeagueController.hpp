#pragma once
// The join league screen: create and enter panels, the confirmation panel of
// an unconfirmed account (resend, logout, pull to refresh), and the logout in
// the navigation bar for a confirmed user without a visible league.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class BarButtonItem;
class Button;
class Label;
class RefreshControl;
class ScrollView;
} // namespace ui

namespace drovo {

class GradientView;
class JoinLeagueViewModel;

class CORE_EXPORT JoinLeagueController : public BaseXIBController {
public:
    explicit JoinLeagueController(std::shared_ptr<JoinLeagueViewModel> viewModel);
    ~JoinLeagueController() override;

    std::optional<std::string> screenName() const override { return "league_add"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::Button> enterLeagueButton;
    std::weak_ptr<ui::Button> createLeagueButton;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> scrollViewContainer;
    std::weak_ptr<ui::View> confirmAccountView;
    std::weak_ptr<ui::View> createLeagueView;
    std::weak_ptr<ui::View> enterLeagueView;
    std::weak_ptr<ui::Button> resendMailButton;
    std::weak_ptr<ui::Button> logoutButton;
    std::weak_ptr<ui::Label> createLeagueTitleLabel;
    std::weak_ptr<ui::Label> createLeagueDescriptionLabel;
    std::weak_ptr<ui::Label> enterLeagueTitleLabel;
    std::weak_ptr<ui::Label> enterLeagueDescriptionLabel;
    std::shared_ptr<ui::BarButtonItem> logoutBarButtonItem;
    std::shared_ptr<ui::RefreshControl> refreshControl;
    std::shared_ptr<JoinLeagueViewModel> viewModel;
};

} // namespace drovo
