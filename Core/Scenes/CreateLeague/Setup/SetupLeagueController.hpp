#pragma once
// The set-up checklist: the greeting with the new league's name, four step
// views and the skip button. The navigation bar is hidden while it shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class SetupLeagueViewModel;
class SetupStepView;

class CORE_EXPORT SetupLeagueController : public BaseViewController {
public:
    explicit SetupLeagueController(std::shared_ptr<SetupLeagueViewModel> viewModel);
    ~SetupLeagueController() override;

    std::optional<std::string> screenName() const override { return "league_setup"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::vector<std::weak_ptr<SetupStepView>> setupStepViews;
    std::weak_ptr<ui::Button> skipSetupButton;
    std::shared_ptr<SetupLeagueViewModel> viewModel;
};

} // namespace drovo
