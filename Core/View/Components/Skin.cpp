/*
 * Copies a skin's colours, font and bar height to a tab container, then optionally gives its
 * segments equal fixed widths and stops the pages from scrolling.
 */
#include "Core/View/Components/Skin.hpp"

#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo {

void applyStyle(ui::TabSwipeController& container, const Skin& skin, bool equalWidths, bool useScreenWidth, int count,
                double width) {
    auto& bar = container.segmentedControl();
    bar->setBackgroundColor(skin.backgroundColor);
    container.setIndicatorColor(skin.indicatorColor);
    container.setTabBarHeight(skin.barHeight);
    container.setNormalColor(skin.labelColor, skin.labelFont);
    container.setSelectedColor(skin.selectedLabelColor, skin.labelFont);
    if (!equalWidths) return;
    double total = useScreenWidth ? ui::Screen::main().bounds().width() : width;
    // 390 points over 3 segments gives 130 each; with a count of 0 the loop body, and so the
    // division, never runs.
    for (int segment = 0; segment < count; ++segment) bar->setWidth(total / count, static_cast<std::size_t>(segment));
    container.pagesScrollView()->isScrollEnabled = false;
}

} // namespace drovo
