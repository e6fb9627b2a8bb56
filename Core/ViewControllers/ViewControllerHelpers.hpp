#pragma once
// Screen switching shared by many features: the main tab bar in place of the
// stack (or popped to, or pushed).
#include "CoreExport.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

// Replacing: the tab bar alone on the receiver's stack behind a 0.3 s fade,
// the navigation bar shown. Otherwise: pops to the tab bar when it is the
// stack's first screen, else pushes a new one. Without a tab bar from the
// scene it logs and leaves the stack as it is.
CORE_EXPORT void showMainTabBar(ui::ViewController& receiver, bool replacingStack);

} // namespace drovo
