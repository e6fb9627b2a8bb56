#pragma once
// The options of the transitions that ran on a view (View::transition),
// oldest first, at most the last 16: which way a flip turned, for tests.
// Kept beside the view rather than in it, so that the header every view
// includes stays as it is.
#include <vector>

#include "UIExport.hpp"

namespace ui {

class View;

// The transition kind of an option set (its bits 20 to 23; 0 for none).
inline unsigned transitionKind(unsigned options) { return options & (15u << 20); }

UI_EXPORT std::vector<unsigned> transitionsRun(const View& view);

} // namespace ui
