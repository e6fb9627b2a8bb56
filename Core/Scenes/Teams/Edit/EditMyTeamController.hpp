#pragma once
// Edit my team: a scrolling form with the team name, the user's coach name
// and the second coach, each with its button, and the logo and shirt with a
// button each to their editors. The save buttons show while their field is
// edited; the form clears the keyboard.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/AlertAction.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Button;
class ScrollView;
} // namespace ui
namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class EditMyTeamViewModel;

class CORE_EXPORT EditMyTeamController : public BaseXIBController, public ui::TextFieldDelegate {
public:
    static constexpr const char* typeName = "EditMyTeamController";
    // None without a view model.
    static std::shared_ptr<EditMyTeamController> make(std::shared_ptr<EditMyTeamViewModel> viewModel);
    explicit EditMyTeamController(std::shared_ptr<EditMyTeamViewModel> viewModel);
    ~EditMyTeamController() override;

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::TextField> teamTextField;
    std::weak_ptr<ui::Button> editLogoButton;
    std::weak_ptr<ui::Button> editShirtButton;
    std::weak_ptr<ui::TextField> fantaCoachTextField;
    std::weak_ptr<ui::TextField> secondCoachTextField;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<ui::Button> editTeamNameButton;
    std::weak_ptr<ui::Button> editTeamCoachButton;
    std::weak_ptr<ui::Button> secondCoachButton;
    std::weak_ptr<ui::View> secondCoachView;
    const std::shared_ptr<EditMyTeamViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "edit_fantateam_main"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;
    virtual void showActionSheet(const std::vector<ui::AlertActionPtr>& actions);

    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
};

} // namespace drovo
