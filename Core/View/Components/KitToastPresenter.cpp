#include "Core/View/Components/KitToastPresenter.hpp"

#include "Core/View/Components/LegacyToastView.hpp"
#include "Core/View/Components/ToastView.hpp"

namespace drovo {

void KitToastPresenter::show(const std::string& text, ToastStyle style) {
    switch (style) {
    case ToastStyle::error: return ToastView::show(text, ToastView::ToastType::error);
    case ToastStyle::legacyError: return LegacyToastView::show(text, true, true);
    }
}

} // namespace drovo
