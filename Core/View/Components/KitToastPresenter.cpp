/*
 * Maps each toast style to one of two toast views and passes the text on; no state is kept here.
 */
#include "Core/View/Components/KitToastPresenter.hpp"

#include "Core/View/Components/LegacyToastView.hpp"
#include "Core/View/Components/ToastView.hpp"

namespace drovo {

// A null host leaves the choice of parent to the toast view.
void KitToastPresenter::show(const std::string& text, ToastStyle style) { showOn(text, style, nullptr); }

void KitToastPresenter::showOn(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>& host) {
    switch (style) {
    case ToastStyle::error: return ToastView::show(text, ToastView::ToastType::error, host);
    case ToastStyle::success: return ToastView::show(text, ToastView::ToastType::success, host);
    // The two flags are animated, then error.
    case ToastStyle::legacyError: return LegacyToastView::show(text, true, true, host);
    case ToastStyle::legacySuccess: return LegacyToastView::show(text, true, false, host);
    }
}

} // namespace drovo
