/*
 * Animates a scroll view's bottom inset to the keyboard's height, if the view still exists.
 */
#include "Core/ViewControllers/Base/KeyboardInsets.hpp"

#include "Platform/UI/ScrollView.hpp"

namespace drovo {

void followKeyboardInsets(const std::weak_ptr<ui::ScrollView>& scrollView, double keyboardHeight, double duration) {
    ui::View::animate(duration, [scrollView, keyboardHeight] {
        auto scroll = scrollView.lock();
        if (!scroll) return;
        scroll->contentInset.bottom = keyboardHeight;
        // The indicators take the other three insets from the content too.
        scroll->setScrollIndicatorInsets(scroll->contentInset);
    });
}

} // namespace drovo
