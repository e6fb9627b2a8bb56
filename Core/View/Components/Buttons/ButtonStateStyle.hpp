#pragma once
// The look of a button in one control state.
#include "Core/View/Components/Style/BorderStyle.hpp"
#include "Core/View/Components/Style/ShadowStyle.hpp"

namespace drovo {

struct ButtonStateStyle {
    ui::Color backgroundColor;
    BorderStyle borderStyle;
    ShadowStyle shadowStyle;
    ui::Color titleColor;
    bool operator==(const ButtonStateStyle&) const = default;
};

} // namespace drovo
