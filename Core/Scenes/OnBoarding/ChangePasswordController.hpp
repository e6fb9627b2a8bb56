#pragma once
// The password screen: the current password (hidden for a reset), the new
// one and its repetition (return moves on, then proceeds), the proceed
// button, the fields' valid look and the error toast. Made from a view model,
// from a kind (a view model without router), or from a reset link's username
// and code.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/OnBoarding/ChangePasswordType.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class ChangePasswordViewModel;
class FormTextField;

class CORE_EXPORT ChangePasswordController : public BaseXIBController {
public:
    explicit ChangePasswordController(std::shared_ptr<ChangePasswordViewModel> viewModel);
    explicit ChangePasswordController(ChangePasswordType type);
    // A reset link: a missing value is empty.
    ChangePasswordController(std::optional<std::string> username, std::optional<std::string> code);
    ~ChangePasswordController() override;

    // What the link gave, when the screen came from one.
    const std::optional<std::string>& username() const { return username_; }
    const std::optional<std::string>& code() const { return code_; }

    std::optional<std::string> screenName() const override { return "password_reset"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<FormTextField> currentPasswordTextField;
    std::weak_ptr<FormTextField> newPasswordTextField;
    std::weak_ptr<FormTextField> repeatNewPasswordTextField;
    std::weak_ptr<ui::View> passwordsView;
    std::weak_ptr<ui::Button> proceedButton;
    std::shared_ptr<ChangePasswordViewModel> viewModel;
    bool shouldHideNavigation = false;

private:
    std::optional<std::string> username_;
    std::optional<std::string> code_;
};

} // namespace drovo
