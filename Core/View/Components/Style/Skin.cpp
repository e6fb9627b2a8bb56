#include "Core/View/Components/Style/Skin.hpp"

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
    // The screen's width: equal shares of the strip, which spans the screen
    // where the container does and follows it where it is shown narrower.
    const double each = useScreenWidth ? 0 : width / count;
    for (int segment = 0; segment < count; ++segment) bar->setWidth(each, static_cast<std::size_t>(segment));
    // The strip fits the width and stays put; the pages still swipe.
    container.toolbarScrollView()->isScrollEnabled = false;
}

} // namespace drovo
