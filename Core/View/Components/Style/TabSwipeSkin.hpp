#pragma once
// The four looks of the tab strips across the application, made once on first
// use: named colours resolved for the light style (so strips look the same in
// dark mode), Lato faces falling back to the system font of the same size and
// the stated weight.
#include "Core/View/Components/Style/Skin.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ui {
class TabSwipeController;
}

namespace drovo {

struct CORE_EXPORT TabSwipeSkin {
    ui::Color backgroundColor;
    double height = 40;
    ui::Color indicatorColor;
    ui::Font font;
    ui::Color normalColor;
    ui::Color selectedColor;

    // White, 40, "azul", Lato-SemiBold 16, #555555 and black.
    static const TabSwipeSkin& standard();
    // "surface", 48, "primary", system 14 medium, "onSurfaceVariant" both.
    static const TabSwipeSkin& surface();
    // "surface3", 50, "primary", system 16 medium, "onSurface" at 0.7 and "onSurface".
    static const TabSwipeSkin& surfaceLarge();
    // RGB 29, 66, 124, 35, RGB 0, 170, 229, Lato-Bold 12, white both.
    static const TabSwipeSkin& darkBlue();

    // The same look as the styling operation's record.
    Skin skin() const { return Skin{backgroundColor, height, indicatorColor, font, normalColor, selectedColor}; }
};

// `applyStyle` with a preset.
CORE_EXPORT void applyStyle(ui::TabSwipeController& container, const TabSwipeSkin& skin, bool equalWidths, bool useScreenWidth,
                            int count, double width);

} // namespace drovo
