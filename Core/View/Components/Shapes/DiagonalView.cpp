/*
 * Draws a band as a closed path in a shape layer placed beneath the view's other sublayers.
 * Frame-built views set the layer up in the constructor, layout-built ones on waking; each layout
 * pass then rebuilds the path from the current bounds and flags.
 */
#include "Core/View/Components/Shapes/DiagonalView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

DiagonalView::DiagonalView(ui::Rect frame) : ui::View(frame) { setUpShape(); }
DiagonalView::DiagonalView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

void DiagonalView::setUpShape() {
    // The fill must be taken before the next line clears the background, or the band would turn
    // clear.
    diagonalLayer_->fillColor = backgroundColor();
    setBackgroundColor(ui::Color::clear());
    layer().insertSublayer(diagonalLayer_, 0);
}

void DiagonalView::awakeFromNib() {
    ui::View::awakeFromNib();
    setUpShape();
    if (hasShadow) applyShadow(*this, ui::Color::black(), 3, 0.3, shadowSize);
}

void DiagonalView::layoutSubviews() {
    ui::View::layoutSubviews();
    ui::Rect b = bounds();
    // Each slant runs half the height inwards: 100 by 20, both ends visible, not to the left,
    // gives corners (10,0), (0,20), (90,20), (100,0).
    double h = b.height() / 2;
    const bool toLeft = diagonalDirectionToLeft, left = leftDiagonalVisible, right = rightDiagonalVisible;
    ui::BezierPath path;
    path.move({b.midX(), 0});
    path.addLine({b.minX() + (!toLeft && left ? h : 0), 0});
    path.addLine({b.minX() + (toLeft && left ? h : 0), b.maxY()});
    path.addLine({b.maxX() - (!toLeft && right ? h : 0), b.maxY()});
    path.addLine({b.maxX() - (toLeft && right ? h : 0), 0});
    path.close();
    diagonalLayer_->path = path;
    diagonalLayer_->frame = b;
}

} // namespace drovo
