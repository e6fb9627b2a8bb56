#pragma once
// The popup that reminds a user whose e-mail address is not confirmed yet:
// a dashed line, the request text with the stored address, and buttons to
// send the confirmation mail again (a success turns the popup blue, says so
// and hides the button), to change the address and to log out. A
// confirmation link that succeeds dismisses it.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class Label;
struct AttributedString;
} // namespace ui

namespace drovo {

class CORE_EXPORT ConfirmAccountController : public BaseViewController {
public:
    // Over the full screen, with a cross-dissolve.
    ConfirmAccountController();
    ~ConfirmAccountController() override;

    std::optional<std::string> screenName() const override { return "conferma_account"; }
    void loadView() override;
    void viewDidLoad() override;

    void resendConfirmEmailButtonPressed();
    void changeEmailButtonPressed();
    void logoutButtonPressed();

    virtual void drawDashedLine();
    virtual void showResentState();

    // The texts before and after a resend, for an address.
    static ui::AttributedString requestText(const std::string& mail);
    static ui::AttributedString resentText(const std::string& mail);
    // The stored user's address, "" without one.
    static std::string storedMail();

    std::weak_ptr<ui::View> popupView;
    std::weak_ptr<ui::View> dashedView;
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<ui::Button> resentButton;
    std::weak_ptr<ui::Button> changeEmailButton;
    std::weak_ptr<ui::Button> logoutButton;
};

} // namespace drovo
