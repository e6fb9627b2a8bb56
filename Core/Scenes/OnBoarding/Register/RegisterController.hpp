#pragma once
// The registration screen: mail, username, password and confirmation fields
// (return moves on), three optional pickers, the marketing check box
// (unchecked at start), the privacy notice whose link opens the privacy page,
// and the register button, enabled while the form is valid. Its form's
// bottom inset follows the keyboard.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class ScrollView;
class TextView;
} // namespace ui

namespace drovo {

class AzulButton;
class FormPickerTextField;
class FormRoundCheckBox;
class FormTextField;
class GradientView;
class RegisterViewModel;

class CORE_EXPORT RegisterController : public BaseXIBController {
public:
    // Where the link lies in the privacy text, in UTF-16 units.
    static constexpr std::size_t privacyLinkOffset = 37;
    static constexpr std::size_t privacyLinkLength = 21;
    static constexpr const char* privacyLink = "brindavello://privacy";

    explicit RegisterController(std::shared_ptr<RegisterViewModel> viewModel);
    ~RegisterController() override;

    std::optional<std::string> screenName() const override { return "signup"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    // The text view asks before following a link: the configured privacy
    // page opens, and the answer is always no.
    bool shouldInteractWithPrivacyLink(const std::string& url);

    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<ui::View> registerView;
    std::weak_ptr<FormTextField> mailTextField;
    std::weak_ptr<FormTextField> usernameTextField;
    std::weak_ptr<FormTextField> passwordTextField;
    std::weak_ptr<FormTextField> confirmPasswordTextField;
    std::weak_ptr<FormPickerTextField> birthYeartextField;
    std::weak_ptr<FormPickerTextField> provinceTextField;
    std::weak_ptr<FormPickerTextField> teamTextField;
    std::weak_ptr<FormRoundCheckBox> consentButton;
    std::weak_ptr<ui::TextView> privacyTextView;
    std::weak_ptr<AzulButton> registerButton;
    std::weak_ptr<GradientView> gradientView;
    std::shared_ptr<RegisterViewModel> viewModel;

private:
    struct PrivacyDelegate;
    void setUpPrivacyNotice();
    std::shared_ptr<PrivacyDelegate> privacyDelegate_;
};

} // namespace drovo
