#pragma once
// Where a toolbar's items stand, as it draws them and a finger finds them:
// titled items at their text's width (17 points, semibold for done), images
// at 28 points, fixed spaces at their width, the flexible spaces sharing what
// is left; 16 points in from each side, 8 between items. A toolbar has no
// views of its own for its items (custom views aside, which sit where they
// are placed).
#include <cstddef>
#include <vector>

#include "Platform/UI/Font.hpp"
#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class BarButtonItem;
class Toolbar;

struct ToolbarItemPlace {
    std::size_t index = 0;
    Rect frame;
};

// The items that show (no spaces) and their frames in the toolbar's bounds.
UI_EXPORT std::vector<ToolbarItemPlace> toolbarItemPlaces(const Toolbar& toolbar);
UI_EXPORT Font toolbarItemFont(const BarButtonItem& item);

} // namespace ui
