#pragma once
// Inside a View::animate block: how often the block's animation repeats and
// whether it plays back each time. A repeating animation given a count ends
// (its completion runs) after that many cycles; without one it repeats until
// removed. Outside a block these do nothing. Kept beside the view rather
// than in it, so that the header every view includes stays as it is.
#include "UIExport.hpp"

namespace ui {

UI_EXPORT void setAnimationRepeatCount(double count);
UI_EXPORT void setAnimationRepeatAutoreverses(bool autoreverses);

} // namespace ui
