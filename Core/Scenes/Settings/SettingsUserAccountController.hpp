#pragma once
// The account data screen: username and e-mail fields with their status
// images and reason lines, the save and cancel bar that follows the keyboard.
// Return in the username field moves to the e-mail field.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class TextField;
} // namespace ui

namespace drovo {

class SettingsUserAccountViewModel;

class CORE_EXPORT SettingsUserAccountController : public BaseXIBController {
public:
    SettingsUserAccountController();
    ~SettingsUserAccountController() override;

    std::optional<std::string> screenName() const override { return "settings_account"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::weak_ptr<ui::TextField> userNameTextField;
    std::weak_ptr<ui::ImageView> userNameStatusImage;
    std::weak_ptr<ui::TextField> emailTextField;
    std::weak_ptr<ui::ImageView> emailStatusImage;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> saveButton;
    ui::LayoutConstraintPtr buttonViewConstraint;
    std::weak_ptr<ui::Label> userNameReasonLabel;
    std::weak_ptr<ui::Label> emailReasonLabel;
    std::shared_ptr<SettingsUserAccountViewModel> viewModel;
    double bottomViewHeight = 50.0;
    std::shared_ptr<ui::TextField> activeTextField;

private:
    class FieldLink;
    std::shared_ptr<FieldLink> fieldLink_;
};

} // namespace drovo
