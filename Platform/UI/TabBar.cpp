#include "Platform/UI/TabBar.hpp"

namespace ui {

Rect TabBar::frameForItem(std::size_t index) const {
    if (index >= items.size()) return {};
    double width = bounds().width() / static_cast<double>(items.size());
    return {width * static_cast<double>(index), 0, width, 49};
}

std::vector<std::string> TabBar::visibleTexts() const {
    std::vector<std::string> out;
    for (auto& item : items) {
        std::string t = item->title.value_or("");
        if (item->badgeValue) t += " (" + *item->badgeValue + ")";
        if (item == selectedItem) t = "[" + t + "]";
        out.push_back(t);
    }
    return out;
}

} // namespace ui
