#pragma once
// An on/off switch; a person's tap flips it and sends value changed.
#include "Platform/UI/Control.hpp"

namespace ui {

class UI_EXPORT Switch : public Control {
public:
    using Control::Control;
    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false) {
        (void)animated;
        on_ = on;
    }
    std::optional<Color> onTintColor, thumbTintColor;
    bool tap() override {
        if (!isTouchable()) return false;
        on_ = !on_;
        sendActions(valueChanged);
        return true;
    }
    std::vector<std::string> visibleTexts() const override { return {on_ ? "[on]" : "[off]"}; }
    // The track the picture draws.
    Size intrinsicContentSize() const override { return {51, 31}; }

private:
    bool on_ = false;
};

} // namespace ui
