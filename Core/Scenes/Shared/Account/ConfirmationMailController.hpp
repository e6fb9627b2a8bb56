#pragma once
// The screen that tells the user an e-mail went out (confirmation or password
// recovery), presented over the screen that sent it; its close button
// dismisses it. The account feature completes its layout.
#include <memory>

#include "Core/Scenes/Shared/Account/ConfirmMailType.hpp"
#include "Core/Scenes/Shared/Account/ConfirmMailViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace drovo {

class CORE_EXPORT ConfirmationMailController : public BaseXIBController {
public:
    explicit ConfirmationMailController(ConfirmMailViewModel viewModel);

    std::optional<std::string> screenName() const override { return "email_confirmation"; }
    void loadView() override;

    ConfirmMailViewModel viewModel;
    std::weak_ptr<ui::Label> textLabel;
    std::weak_ptr<ui::Button> closeButton;
};

// The screen's text for an address (every "emailAddress" replaced).
CORE_EXPORT std::string confirmMailText(ConfirmMailType type, const std::string& mail);

} // namespace drovo
