/*
 * Sets the background picture of a navigation bar and how it fills the bar. Appearances are
 * copied, changed and assigned back whole, and the content mode is set on the bar itself.
 */
#include "Core/Scenes/Markets/Create/MarketsNavigationBarBackground.hpp"

#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// `change` may run twice, on the standard and the compact appearance, so it must be repeatable. A
// missing compact appearance stays missing.
template <class Change>
void marketsNavigationBarChange(ui::NavigationController& navigation, Change change) {
    auto& bar = navigation.navigationBar();
    ui::BarAppearance standard = bar->standardAppearance;
    change(standard);
    std::optional<ui::BarAppearance> compact = bar->compactAppearance;
    if (compact) change(*compact);
    bar->standardAppearance = standard;
    // Replaces whatever scroll-edge appearance the bar had, including settings unrelated to the
    // picture.
    bar->scrollEdgeAppearance = standard;
    bar->compactAppearance = compact;
}

} // namespace

void setNavigationBarBackground(ui::NavigationController& navigation, ui::ImagePtr image, ui::ContentMode contentMode) {
    marketsNavigationBarChange(navigation, [&](ui::BarAppearance& appearance) { appearance.backgroundImage = image; });
    // The bar fills itself with the picture the way its content mode says.
    navigation.navigationBar()->contentMode = contentMode;
}

void setNavigationBarBackgroundContentMode(ui::NavigationController& navigation, ui::ContentMode contentMode) {
    navigation.navigationBar()->contentMode = contentMode;
}

} // namespace drovo
