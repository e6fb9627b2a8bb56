#pragma once
// The team creation's one screen: title, subtitle, the league's name, the
// team-name field with its caption, the coach-name field and the proceed
// button, in a scroll view that clears the keyboard. There is no way back:
// the back button is hidden and the swipe back is off while it shows.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/Forms/FormIconTextFieldDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
class ScrollView;
} // namespace ui

namespace drovo {

class CreateTeamViewModel;
class FormIconTextField;

class CORE_EXPORT CreateTeamController : public BaseXIBController, public FormIconTextFieldDelegate {
public:
    static constexpr const char* typeName = "CreateTeamController";
    explicit CreateTeamController(std::shared_ptr<CreateTeamViewModel> viewModel);
    ~CreateTeamController() override;

    std::weak_ptr<FormIconTextField> teamNameFormTextField;
    std::weak_ptr<FormIconTextField> userNameFormTextField;
    std::weak_ptr<ui::View> teamNameView;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::Button> proceedButton;
    std::weak_ptr<ui::Label> teamNameFieldLabel;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> subTitleLabel;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::shared_ptr<CreateTeamViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "team_create"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    // Return in the team name moves to the coach name; elsewhere it closes the keyboard.
    std::optional<bool> formTextFieldWithIconShouldReturn(FormIconTextField& field) override;
};

} // namespace drovo
