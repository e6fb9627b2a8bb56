#pragma once
// Page dots: number of pages and the current page; a person's tap on a dot
// moves the current page and sends value changed.
#include "Platform/UI/Control.hpp"

namespace ui {

class UI_EXPORT PageControl : public Control {
public:
    using Control::Control;
    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int n) {
        pages_ = std::max(0, n);
        currentPage_ = std::min(currentPage_, std::max(0, pages_ - 1));
    }
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int p) { currentPage_ = std::clamp(p, 0, std::max(0, pages_ - 1)); }
    bool hidesForSinglePage = false;
    std::optional<Color> pageIndicatorTintColor, currentPageIndicatorTintColor;
    bool selectPage(int page) {
        if (!isTouchable() || page < 0 || page >= pages_ || page == currentPage_) return false;
        currentPage_ = page;
        sendActions(valueChanged);
        return true;
    }
    bool isShowing() const { return !(hidesForSinglePage && pages_ <= 1); }

private:
    int pages_ = 0;
    int currentPage_ = 0;
};

} // namespace ui
