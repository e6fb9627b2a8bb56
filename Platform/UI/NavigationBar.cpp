#include "Platform/UI/NavigationBar.hpp"

namespace ui {

std::vector<std::string> NavigationBar::visibleTexts() const {
    std::vector<std::string> out;
    auto top = topItem();
    if (!top) return out;
    auto back = backItem();
    if (back && !top->hidesBackButton && (top->leftBarButtonItems.empty() || top->leftItemsSupplementBackButton))
        out.push_back("< " + (back->backBarButtonItem && back->backBarButtonItem->title ? *back->backBarButtonItem->title
                                                                                     : back->backButtonTitle.value_or(back->title.value_or("Back"))));
    for (auto& i : top->leftBarButtonItems)
        if (i->title) out.push_back(*i->title);
    if (top->title && !top->titleView) out.push_back(*top->title);
    for (auto& i : top->rightBarButtonItems)
        if (i->title) out.push_back(*i->title);
    return out;
}

} // namespace ui
