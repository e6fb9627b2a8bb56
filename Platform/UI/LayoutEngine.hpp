#pragma once
// The constraint layout of view trees, private to the toolkit: what the layout
// pass, fitting sizes and self-sizing lists ask of the solve. View.hpp only
// forward-declares the per-tree state.
#include <optional>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;
class Label;

namespace layout_engine {

// Whether the layout pass solves constraints and stacks, lists self-size and
// fitting sizes solve (off by default for now; the UI tests switch it on).
UI_EXPORT bool enabled();
UI_EXPORT void setEnabled(bool enabled);

// The set of constraints or views of some tree changed: the next solve rebuilds.
void structureChanged();
// Some view's natural size changed: the next solve measures again.
void intrinsicSizeChanged();

// At the start of a layout pass entered at `view`: brings the solve of its
// tree up to date and gives `view` its own solved frame.
void willLayout(View& view);
// Before `view`'s layoutSubviews: gives its subviews placed by constraints
// their solved frames (again only where the solution moved, unless `force`).
void applyToSubviews(View& view, bool force);

// The size `view`'s own subtree of constraints gives it at `target` with the
// given priorities; none when no constraint of the subtree reaches the view.
std::optional<Size> fittingSize(const View& view, Size target, float horizontalPriority, float verticalPriority);

} // namespace layout_engine

} // namespace ui
