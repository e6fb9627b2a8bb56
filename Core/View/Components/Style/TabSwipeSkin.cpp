/*
 * Holds the preset looks of the tab strips and hands one to the general styling function. Each
 * preset is a function-local static, so it is built on the first call and later calls return the
 * same object. Colours and fonts are therefore looked up once and not refreshed afterwards.
 */
#include "Core/View/Components/Style/TabSwipeSkin.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

const TabSwipeSkin& TabSwipeSkin::standard() {
    // The values follow the field order: background, height, indicator, font, normal, selected.
    // The last two are both colours, so swapping them would still compile and reverse the look.
    static const TabSwipeSkin skin{ui::Color::white(),
                                   40,
                                   assetColor("azul"),
                                   latoFont(LatoFace::semiBold, 16),
                                   ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0),
                                   ui::Color::black()};
    return skin;
}

const TabSwipeSkin& TabSwipeSkin::surface() {
    // Normal and selected text share one colour here, so the indicator and not the text shows
    // which tab is selected.
    static const TabSwipeSkin skin{assetColor("surface"),          48,
                                   assetColor("primary"),          ui::Font::system(14, ui::FontWeight::medium),
                                   assetColor("onSurfaceVariant"), assetColor("onSurfaceVariant")};
    return skin;
}

const TabSwipeSkin& TabSwipeSkin::surfaceLarge() {
    // The selected tab stands out by opacity: both texts use the same named colour, the normal one
    // at 0.7.
    static const TabSwipeSkin skin{assetColor("surface3"),
                                   50,
                                   assetColor("primary"),
                                   ui::Font::system(16, ui::FontWeight::medium),
                                   assetColor("onSurface").withAlpha(0.7),
                                   assetColor("onSurface")};
    return skin;
}

const TabSwipeSkin& TabSwipeSkin::darkBlue() {
    static const TabSwipeSkin skin{ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0),
                                   35,
                                   ui::Color(0, 170 / 255.0, 229 / 255.0),
                                   latoFont(LatoFace::bold, 12),
                                   ui::Color::white(),
                                   ui::Color::white()};
    return skin;
}

void applyStyle(ui::TabSwipeController& container, const TabSwipeSkin& skin, bool equalWidths, bool useScreenWidth, int count,
                double width) {
    // skin() turns the preset into a Skin, so this picks the overload that takes one and does not
    // call itself.
    applyStyle(container, skin.skin(), equalWidths, useScreenWidth, count, width);
}

} // namespace drovo
