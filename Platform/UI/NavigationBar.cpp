#include "Platform/UI/NavigationBar.hpp"

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/SystemTexts.hpp"

namespace ui {

std::string NavigationBar::backButtonTitle(const NavigationItem& back) {
    if (back.backBarButtonItem && back.backBarButtonItem->title) return *back.backBarButtonItem->title;
    if (back.backButtonTitle) return *back.backButtonTitle;
    if (back.title) return *back.title;
    return systemText::back;
}

std::vector<std::string> NavigationBar::visibleTexts() const {
    std::vector<std::string> out;
    auto top = topItem();
    if (!top) return out;
    auto back = backItem();
    if (back && !top->hidesBackButton && (top->leftBarButtonItems.empty() || top->leftItemsSupplementBackButton))
        out.push_back("< " + backButtonTitle(*back));
    for (auto& i : top->leftBarButtonItems)
        if (i->title) out.push_back(*i->title);
    if (top->title && !top->titleView) out.push_back(*top->title);
    for (auto& i : top->rightBarButtonItems)
        if (i->title) out.push_back(*i->title);
    return out;
}

} // namespace ui
