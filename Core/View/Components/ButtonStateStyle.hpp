#pragma once
// The look of a button in one control state.
#include "Core/View/Components/BorderStyle.hpp"
#include "Core/View/Components/ShadowStyle.hpp"

namespace drovo {

struct ButtonStateStyle {
    ui::Color backgroundColor;
    BorderStyle borderStyle;
    ShadowStyle shadowStyle;
    ui::Color titleColor;
    bool operator==(const ButtonStateStyle&) const = default;
};

} // namespace drovo
