#pragma once
// Forms in a scroll view make room for the keyboard: the bottom content inset
// and the indicator insets follow the keyboard's height, animated over the
// keyboard's own duration (0 when it hides).
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class ScrollView;
}

namespace drovo {

CORE_EXPORT void followKeyboardInsets(const std::weak_ptr<ui::ScrollView>& scrollView, double keyboardHeight, double duration);

} // namespace drovo
