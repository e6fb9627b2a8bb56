#pragma once
// The teams' forms (create team, edit my team): one column in a scroll view
// that fills the screen under the bar, as wide as the screen less 24-point
// margins and at most `formColumnWidest` points (a tablet's), centred.
#include <memory>
#include <source_location>

#include "CoreExport.hpp"

namespace ui {
class ScrollView;
class View;
} // namespace ui

namespace drovo {

inline constexpr double formColumnWidest = 560;

// Adds `scroll` to `root` and `form` into it, `top` points under the scrolled content's top.
CORE_EXPORT void placeFormColumn(ui::View& root, const std::shared_ptr<ui::ScrollView>& scroll,
                                 const std::shared_ptr<ui::View>& form, double top,
                                 std::source_location where = std::source_location::current());

} // namespace drovo
