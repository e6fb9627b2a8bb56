#pragma once
// A bar's look as data: background, shadow line, title text attributes, the
// back indicator and the back button's title look.
#include <optional>

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

// A tab bar item's look in one state: icon colour, where the title moves
// (horizontal, vertical) and the title's attributes.
struct TabBarItemStateAppearance {
    std::optional<Color> iconColor;
    double titlePositionHorizontal = 0;
    double titlePositionVertical = 0;
    TextAttributes titleTextAttributes;
    bool operator==(const TabBarItemStateAppearance&) const = default;
};

struct TabBarItemAppearance {
    TabBarItemStateAppearance normal;
    TabBarItemStateAppearance selected;
    bool operator==(const TabBarItemAppearance&) const = default;
};

struct BarAppearance {
    enum class Background { defaultBackground, opaque, transparent };
    Background background = Background::defaultBackground;
    std::optional<Color> backgroundColor;
    ImagePtr backgroundImage;
    std::optional<Color> shadowColor;
    ImagePtr shadowImage;
    TextAttributes titleTextAttributes;
    TextAttributes largeTitleTextAttributes;
    // Where the title moves from its centred place; the lowest horizontal value puts it
    // at the leading edge.
    double titlePositionHorizontal = 0;
    double titlePositionVertical = 0;
    TextAttributes buttonTitleTextAttributes;
    // The back arrow and the mask its transition uses (none: the system's).
    ImagePtr backIndicatorImage;
    ImagePtr backIndicatorTransitionMaskImage;
    void setBackIndicatorImage(ImagePtr image, ImagePtr transitionMask) {
        backIndicatorImage = std::move(image);
        backIndicatorTransitionMaskImage = std::move(transitionMask);
    }
    // The back button's title in the normal state (a clear colour shows the arrow alone).
    TextAttributes backButtonTitleTextAttributes;
    // A tab bar's items in each of its three layouts.
    TabBarItemAppearance stackedLayoutAppearance;
    TabBarItemAppearance inlineLayoutAppearance;
    TabBarItemAppearance compactInlineLayoutAppearance;
};

} // namespace ui
