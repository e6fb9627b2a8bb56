#pragma once
// Alerts and action sheets. What a person would see is kept (title, message,
// actions, text fields); a test taps an action by title: the alert is
// dismissed, then the action's handler runs, as on the platform.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/AlertAction.hpp"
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

private:
    Style style_;
    std::vector<AlertActionPtr> actions_;
    std::vector<std::shared_ptr<TextField>> textFields_;
};

} // namespace ui
