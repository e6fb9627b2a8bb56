#pragma once
// Alerts and action sheets. What a person would see is kept (title, message,
// actions, text fields) and laid out as the system does at any size: an
// alert's card centred in the safe area, an action sheet's rows at the bottom
// with the cancel action apart beneath them. A tap on an action's button (or
// tapAction by title) dismisses the alert, then the action's handler runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/AlertAction.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class UI_EXPORT AlertController : public ViewController {
public:
    enum class Style { actionSheet, alert };
    AlertController(std::optional<std::string> title, std::optional<std::string> message, Style style);

    std::optional<std::string> alertTitle;
    std::optional<std::string> message;
    std::optional<AttributedString> attributedMessage;
    Style preferredStyle() const { return style_; }
    void addAction(AlertActionPtr action);
    void addAction(std::string title, AlertAction::Style style, AlertAction::Handler handler = {});
    const std::vector<AlertActionPtr>& actions() const { return actions_; }
    AlertActionPtr preferredAction;
    void addTextField(const std::function<void(TextField&)>& configure = {});
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }
    AlertActionPtr action(const std::string& title) const;

    // A person's tap on the action with that title; false when there is none or it is disabled.
    bool tapAction(const std::string& title);

    void loadView() override;
    // Places the card, its texts, fields and buttons in the view's bounds.
    void layoutCard();
    // The card holding the texts, fields and buttons (an action sheet's cancel
    // button stands beneath it); null before the view loads.
    std::shared_ptr<View> card() const { return card_; }

private:
    Style style_;
    std::shared_ptr<View> card_, textBackground_;
    std::shared_ptr<Label> titleLabel_, messageLabel_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::shared_ptr<Button> cancelButton_;
    std::vector<AlertActionPtr> actions_;
    std::vector<std::shared_ptr<TextField>> textFields_;
};

} // namespace ui
