#pragma once
// The look of a tab-swiping container's strip, and the styling operation that
// applies it.
#include <optional>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ui {
class TabSwipeController;
}

namespace drovo {

struct Skin {
    ui::Color backgroundColor;
    double barHeight = 40;
    ui::Color indicatorColor;
    ui::Font labelFont;
    ui::Color labelColor;
    ui::Color selectedLabelColor;
};

// Background, indicator, bar height, normal and selected title colours (one
// font for both). With equalWidths every one of `count` segments gets the
// width divided by `count` (with useScreenWidth, an equal share of the strip,
// which is the screen's width where the container fills it), and swiping the
// pages is switched off; otherwise both stay.
CORE_EXPORT void applyStyle(ui::TabSwipeController& container, const Skin& skin, bool equalWidths, bool useScreenWidth, int count,
                            double width);

} // namespace drovo
