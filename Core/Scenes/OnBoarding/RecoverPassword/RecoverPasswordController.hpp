#pragma once
// The password-recovery screen: e-mail or username segment, one field, the
// recover button (enabled while the text fits the segment) and the error
// toast. Its form's bottom inset follows the keyboard.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ScrollView;
class SegmentedControl;
} // namespace ui

namespace drovo {

class FormTextField;
class GradientView;
class RecoverPasswordViewModel;

class CORE_EXPORT RecoverPasswordController : public BaseXIBController {
public:
    explicit RecoverPasswordController(std::shared_ptr<RecoverPasswordViewModel> viewModel);
    ~RecoverPasswordController() override;

    std::optional<std::string> screenName() const override { return "password_recovery"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::weak_ptr<ui::SegmentedControl> segmentedControl;
    std::weak_ptr<FormTextField> textField;
    std::weak_ptr<ui::Button> recoverButton;
    std::weak_ptr<ui::View> recoverView;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<GradientView> gradientView;
    std::shared_ptr<RecoverPasswordViewModel> viewModel;
};

} // namespace drovo
