#pragma once
// A bar button item (navigation bar, toolbar): title, image, style, enabled,
// an action, or a custom view. Not a view itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    enum class Style { plain, done };
    enum class SystemItem { none, done, cancel, edit, save, add, flexibleSpace, fixedSpace, close, action, trash };
    using Action = std::function<void(BarButtonItem&)>;

    BarButtonItem() = default;
    BarButtonItem(std::optional<std::string> title, Style style, Action action)
        : title(std::move(title)), style(style), action(std::move(action)) {}
    BarButtonItem(ImagePtr image, Style style, Action action) : image(std::move(image)), style(style), action(std::move(action)) {}
    BarButtonItem(SystemItem item, Action action) : systemItem(item), action(std::move(action)) {}
    explicit BarButtonItem(ViewPtr custom) : customView(std::move(custom)) {}

    std::optional<std::string> title;
    ImagePtr image;
    Style style = Style::plain;
    SystemItem systemItem = SystemItem::none;
    Action action;
    bool isEnabled = true;
    std::optional<Color> tintColor;
    ViewPtr customView;
    std::string accessibilityIdentifier;
    double width = 0;
    int tag = 0;

    // A person's tap: the action runs when enabled.
    bool tap() {
        if (!isEnabled || !action) return false;
        auto self = shared_from_this();
        action(*this);
        return true;
    }
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

} // namespace ui
