#include "Platform/UI/TabBarItem.hpp"

namespace ui {

namespace {
// Read and set on the main thread only, as every appearance.
std::optional<Font>& tabBarItemAppearanceFont(bool selected) {
    static std::optional<Font> normal, chosen;
    return selected ? chosen : normal;
}
} // namespace

std::optional<Font> TabBarItem::titleFont(bool selected) const {
    const auto& own = selected ? selectedTitleFont : normalTitleFont;
    return own ? own : appearanceTitleFont(selected);
}

void TabBarItem::setAppearanceTitleFont(const std::optional<Font>& font, bool selected) {
    tabBarItemAppearanceFont(selected) = font;
}

std::optional<Font> TabBarItem::appearanceTitleFont(bool selected) { return tabBarItemAppearanceFont(selected); }

} // namespace ui
