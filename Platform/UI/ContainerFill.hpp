#pragma once
// How a container keeps a child controller's root view filling the view that
// holds it, as the platform's flexible width and height autoresizing does:
// the window's root, navigation and tab children, pages, a tab-swiping
// container in its target view. Private to the toolkit's containers.
#include <memory>

#include "UIExport.hpp"

namespace ui {

class View;

namespace detail {

// Gives `child` the bounds of `container` now; afterwards, whenever the
// container's size changes, a child that filled its old size takes the new
// one (one that was given another size keeps it), for as long as it is a
// subview of `container`.
UI_EXPORT void fillContainer(const std::shared_ptr<View>& child, const std::shared_ptr<View>& container);

} // namespace detail
} // namespace ui
