#pragma once
// A bar button item (navigation bar, toolbar): title, image, style, enabled,
// an action, or a custom view. Not a view itself.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class ViewController;

class UI_EXPORT BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    enum class Style { plain, done };
    enum class SystemItem { none, done, cancel, edit, save, add, flexibleSpace, fixedSpace, close, action, trash };
    using Action = std::function<void(BarButtonItem&)>;

    BarButtonItem() = default;
    BarButtonItem(std::optional<std::string> title, Style style, Action action)
        : title(std::move(title)), style(style), action(std::move(action)) {}
    BarButtonItem(ImagePtr image, Style style, Action action)
        : image(std::move(image)), style(style), action(std::move(action)) {}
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
    // The title's look per control state (0 is normal); none: the appearance's.
    std::map<unsigned, TextAttributes> titleTextAttributes;

    // A person's tap: the action runs when enabled.
    bool tap() {
        if (!isEnabled || !action) return false;
        auto self = shared_from_this();
        action(*this);
        return true;
    }
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

// The title look of bar button items that set none of their own: the
// process-wide one and one per class of container controller (the platform's
// appearance proxy "when contained in instances of"). Where several classes
// fit one container, the one set last wins; setting a class again replaces
// its entry.
class UI_EXPORT BarButtonItemAppearance {
public:
    using Matcher = std::function<bool(const ViewController&)>;

    static void setTitleTextAttributes(TextAttributes attributes, unsigned state = 0);
    template <class Container>
    static void setTitleTextAttributesWhenContainedIn(TextAttributes attributes, unsigned state = 0) {
        setForContainer(
            typeid(Container).name(), [](const ViewController& c) { return dynamic_cast<const Container*>(&c) != nullptr; },
            std::move(attributes), state);
    }
    // What the item shows in the bar of `controller`: its own attributes for
    // the state, else those of the innermost of `controller` and its parents
    // whose class has some, else the process-wide ones; none without any.
    static std::optional<TextAttributes> titleTextAttributes(const BarButtonItem& item, const ViewController* controller,
                                                             unsigned state = 0);
    // Forgets every appearance (tests).
    static void reset();

private:
    static void setForContainer(std::string key, Matcher matcher, TextAttributes attributes, unsigned state);
};

} // namespace ui
