/*
 * Plain data for one button, read by the alert that holds it.
 */
#pragma once
// One button of an alert or action sheet.
#include <functional>
#include <memory>
#include <string>

#include "UIExport.hpp"

namespace ui {

class UI_EXPORT AlertAction {
public:
    enum class Style { defaultStyle, cancel, destructive };
    using Handler = std::function<void(AlertAction&)>;
    AlertAction(std::string title, Style style, Handler handler = {})
        : title(std::move(title)), style(style), handler(std::move(handler)) {}
    std::string title;
    Style style;
    Handler handler;
    // AlertController copies this to the button when its view loads and tests it again on a tap,
    // before running the handler.
    bool isEnabled = true;
};

using AlertActionPtr = std::shared_ptr<AlertAction>;

} // namespace ui
