/*
 * Draws a progress ring by giving two stacked shape layers the same arc and trimming the upper one
 * with strokeEnd. The setters write straight to the layers, while draw supplies the path from the
 * current bounds and angles. A view made from a frame sets its layers up at once; one from a nib
 * waits for awakeFromNib.
 */
#include "Core/View/Components/Shapes/CircleRingView.hpp"

#include <cmath>

namespace drovo {

CircleRingView::CircleRingView(ui::Rect frame) : ui::View(frame) { setUpRings(); }
CircleRingView::CircleRingView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) {}

void CircleRingView::awakeFromNib() {
    ui::View::awakeFromNib();
    setUpRings();
}

void CircleRingView::setUpRings() {
    // The fill is taken from the view's background at this moment; no later step here updates it.
    backgroundRingLayer_->fillColor = backgroundColor();
    backgroundRingLayer_->lineCap = ui::LineCap::round;
    backgroundRingLayer_->strokeStart = 0;
    backgroundRingLayer_->strokeEnd = 1;
    backgroundRingLayer_->lineWidth = ringBorder_;
    layer().insertSublayer(backgroundRingLayer_, 1);
    progressRingLayer_->fillColor = ui::Color::clear();
    progressRingLayer_->lineCap = ui::LineCap::round;
    progressRingLayer_->strokeStart = 0;
    progressRingLayer_->lineWidth = ringBorder_;
    // The higher index keeps the progress above the background ring.
    layer().insertSublayer(progressRingLayer_, 2);
}

void CircleRingView::setBackgroundRingColor(ui::Color color) {
    backgroundRingColor_ = std::move(color);
    backgroundRingLayer_->strokeColor = backgroundRingColor_;
}

void CircleRingView::setProgressRingColor(ui::Color color) {
    progressRingColor_ = std::move(color);
    progressRingLayer_->strokeColor = progressRingColor_;
}

void CircleRingView::setRingBorder(double width) {
    ringBorder_ = width;
    backgroundRingLayer_->lineWidth = width;
    progressRingLayer_->lineWidth = width;
}

void CircleRingView::setRingPercentual(double percent) {
    ringPercentual_ = percent;
    // fmod(100, 100) is 0, which would empty a complete ring, hence the separate case. 25 gives
    // 0.25, and 130 gives 0.3.
    progressRingLayer_->strokeEnd = percent == 100 ? 1 : std::fmod(percent, 100) / 100;
}

void CircleRingView::draw(ui::Rect rect) {
    ui::View::draw(rect);
    ui::Rect b = bounds();
    ui::BezierPath arc;
    // With the default angles the arc makes one full turn from the top. The radius ignores the
    // width, so in a view narrower than it is high the ring reaches past the sides.
    arc.addArc({b.midX(), b.midY()}, b.height() / 2, startAngle, endAngle, true);
    backgroundRingLayer_->path = arc;
    progressRingLayer_->path = arc;
}

} // namespace drovo
