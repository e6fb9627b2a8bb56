/*
 * Draws the triangle as a path in a shape layer beneath the view's other sublayers, rebuilt from
 * the bounds at each layout pass. The layer is set up on construction from a frame, or on waking
 * from a layout file.
 */
#include "Core/View/Components/Shapes/TriangleView.hpp"

namespace drovo {

TriangleView::TriangleView(ui::Rect frame) : ui::View(frame) { setUpShape(); }
TriangleView::TriangleView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

void TriangleView::setUpShape() {
    // Read before the background is cleared, since the fill would otherwise be clear too.
    triangleLayer_->fillColor = backgroundColor();
    setBackgroundColor(ui::Color::clear());
    layer().insertSublayer(triangleLayer_, 0);
}

void TriangleView::awakeFromNib() {
    ui::View::awakeFromNib();
    setUpShape();
}

void TriangleView::layoutSubviews() {
    ui::View::layoutSubviews();
    ui::Rect b = bounds();
    ui::BezierPath path;
    path.move({b.minX(), 0});
    path.addLine({b.maxX(), b.maxY()});
    path.addLine({b.minX(), b.maxY()});
    path.close();
    triangleLayer_->path = path;
    triangleLayer_->frame = b;
}

} // namespace drovo
