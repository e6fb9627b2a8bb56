#pragma once
// A bar's look as data: background, shadow line, title text attributes.
#include <optional>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

struct BarAppearance {
    enum class Background { defaultBackground, opaque, transparent };
    Background background = Background::defaultBackground;
    std::optional<Color> backgroundColor;
    ImagePtr backgroundImage;
    std::optional<Color> shadowColor;
    ImagePtr shadowImage;
    TextAttributes titleTextAttributes;
    TextAttributes largeTitleTextAttributes;
    TextAttributes buttonTitleTextAttributes;
};

} // namespace ui
