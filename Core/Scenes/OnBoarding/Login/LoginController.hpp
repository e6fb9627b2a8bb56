#pragma once
// The login screen: username and password fields (return moves on, then
// sends), the login and password-recovery buttons, the fields' valid look and
// the error toast. Its form's bottom inset follows the keyboard.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/OnBoarding/Login/LoginViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ScrollView;
} // namespace ui

namespace drovo {

class FormTextField;
class GradientView;

class CORE_EXPORT LoginController : public BaseXIBController {
public:
    explicit LoginController(std::shared_ptr<LoginViewModel> viewModel);
    ~LoginController() override;

    std::optional<std::string> screenName() const override { return "login"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> loginView;
    std::weak_ptr<ui::Button> loginButton;
    std::weak_ptr<ui::Button> recoverDataButton;
    std::weak_ptr<FormTextField> usernameTextField;
    std::weak_ptr<FormTextField> passwordTextField;
    std::weak_ptr<GradientView> gradientView;
    std::shared_ptr<LoginViewModel> viewModel;
};

} // namespace drovo
