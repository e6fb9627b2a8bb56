/*
 * Sorts toasts by style: five styles go to the box that rises from the host's bottom edge, the two
 * legacy ones to the banner that slides in from the top. Both entry points meet in showOn, so the
 * hold-back rule is asked before any view is touched.
 */
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"

#include "Core/View/Components/Feedback/ToastView.hpp"

namespace drovo {

void KitToastPresenter::show(const std::string& text, ToastStyle style) { showOn(text, style, nullptr); }

void KitToastPresenter::showOn(const std::string& text, ToastStyle style, const std::shared_ptr<ui::View>& host,
                               std::function<void()> completion) {
    if (ToastPresenter::holdsBack(text)) {
        // An empty std::function throws when called, and show passes none.
        if (completion) completion();
        return;
    }
    switch (style) {
    case ToastStyle::error: return ToastView::show(text, ToastView::ToastType::error, host, std::move(completion));
    case ToastStyle::success: return ToastView::show(text, ToastView::ToastType::success, host, std::move(completion));
    case ToastStyle::neutral: return ToastView::show(text, ToastView::ToastType::neutral, host, std::move(completion));
    case ToastStyle::marketsSuccess:
        return ToastView::show(text, ToastView::ToastType::marketsSuccess, host, std::move(completion));
    case ToastStyle::marketsError: return ToastView::show(text, ToastView::ToastType::marketsError, host, std::move(completion));
    // The first flag animates the slide, the second picks the error look.
    case ToastStyle::legacyError: return ToastView::showBanner(text, true, true, host, std::move(completion));
    case ToastStyle::legacySuccess: return ToastView::showBanner(text, true, false, host, std::move(completion));
    }
}

} // namespace drovo
