#pragma once
// A picture of a view tree (share images): backgrounds, borders and rounded
// corners of layers, images of image views and texts of labels, drawn in
// tree order with each view's frame, clipping where a view clips. A blur view
// (VisualEffectView) blurs what was drawn beneath it.
#include "Platform/UI/Image.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

// The view's bounds at the given scale; hidden or transparent views are left out.
UI_EXPORT ImagePtr snapshotImage(View& view, double scale = 1);

class ScrollView;
// The whole content of a scroll view, not only what shows (share images): the view is
// moved to the origin and grown to its content for the drawing, then put back. No image
// for an empty content.
UI_EXPORT ImagePtr contentImage(ScrollView& scroll, double scale = 1);

class GraphicsContext;
// Draws the view's tree, as above, into the context at its current origin (a blur
// view reads the canvas as if that origin were the canvas's own).
UI_EXPORT void renderView(GraphicsContext& context, View& view);

} // namespace ui
