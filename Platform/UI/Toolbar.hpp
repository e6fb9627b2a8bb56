#pragma once
// A toolbar holding bar button items (also the keyboard accessory toolbars).
#include <vector>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class UI_EXPORT Toolbar : public View {
public:
    // A navigation stack's toolbar's height in points, above the home indicator.
    static constexpr double height = 44;
    using View::View;
    std::vector<BarButtonItemPtr> items;
    std::optional<Color> barTintColor;
    bool isTranslucent = true;
    // A person's tap on the first item titled so: false when none is, or it is disabled.
    bool tapItem(const std::string& title) const {
        for (auto& i : items)
            if (i->title == title) return i->tap();
        return false;
    }
    std::vector<std::string> visibleTexts() const override {
        std::vector<std::string> out;
        for (auto& i : items)
            if (i->title) out.push_back(*i->title);
        return out;
    }
};

} // namespace ui
