#pragma once
// The small card, opened from the account-confirmation popup, where the user
// gives another e-mail address: it starts with the stored one, an invalid or
// empty address (or no stored user) says "Email non valida" and sends
// nothing, a valid one is sent with the stored username. It stays open after
// a success; a tap while the change is being sent is ignored. The card moves
// up once while the keyboard shows.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace ui {
class Button;
class TextField;
} // namespace ui

namespace drovo {

class CORE_EXPORT ChangeEmailController : public BaseViewController {
public:
    static constexpr double keyboardOffset = 100;

    // Over the full screen, with a cross-dissolve.
    ChangeEmailController();
    ~ChangeEmailController() override;

    std::optional<std::string> screenName() const override { return "cambio_email"; }
    void loadView() override;
    void viewDidLoad() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    void cancelButtonPressed();
    void changeButtonPressed();

    // The whole text is an address: "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}".
    static bool isValidMail(const std::string& text);

    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::View> containerView;
    ui::LayoutConstraintPtr containerVerticalCenterConstraint;
    std::weak_ptr<ui::Button> cancelButton;
    std::weak_ptr<ui::Button> changeButton;

private:
    bool sending_ = false;
};

} // namespace drovo
