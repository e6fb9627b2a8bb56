/*
 * Builds a badge from a fixed-size inner view and a label laid over it. Both constructors create
 * the subviews through setUpBadge; layoutSubviews then activates the constraints on its first pass
 * and sets matching frames on every pass, so a change to the geometry has to be made in both
 * places.
 */
#include "Core/View/Components/Shapes/CircleView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"

namespace drovo {

namespace {
constexpr double circleInnerSize = 16;
}

CircleView::CircleView(ui::Rect frame) : ui::View(frame) { setUpBadge(); }
CircleView::CircleView(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUpBadge(); }

void CircleView::setUpBadge() {
    setBackgroundColor(ui::Color::clear());
    innerView_ = std::make_shared<ui::View>();
    innerView_->setClipsToBounds(true);
    innerView_->translatesAutoresizingMaskIntoConstraints = false;
    label_ = std::make_shared<ui::Label>();
    label_->translatesAutoresizingMaskIntoConstraints = false;
    label_->font = latoFont(LatoFace::black, 10);
    label_->adjustsFontSizeToFitWidth = true;
    label_->minimumScaleFactor = 0.9;
    label_->textColor = assetColor("onPrimary");
    label_->textAlignment = ui::TextAlignment::center;
    addSubview(innerView_);
    // Added after the inner view so that the text lies on top of it.
    addSubview(label_);
}

void CircleView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Layout runs repeatedly; without the flag each pass would activate another set of the same
    // constraints.
    if (!constrained_) {
        // Anchors need the view owned, which it is by its first layout pass.
        constrained_ = true;
        layout::activate({
            layout::centersOn(*innerView_, *this),
            layout::sizeOf(*innerView_, circleInnerSize, circleInnerSize),
            layout::edgesTo(*label_, *innerView_),
        });
    }
    // No solver: the frames the constraints describe.
    ui::Rect b = bounds();
    // Centres the square: bounds of 40 by 20 from the origin put it at x = 20 - 8 = 12 and y = 10
    // - 8 = 2. A badge smaller than 16 gets a negative offset, and the square sticks out evenly.
    ui::Rect inner{b.midX() - circleInnerSize / 2, b.midY() - circleInnerSize / 2, circleInnerSize, circleInnerSize};
    innerView_->setFrame(inner);
    label_->setFrame(inner);
    // Taken from the outer height, not the inner size, so it changes with the badge while the
    // square does not.
    innerView_->layer().cornerRadius = frame().height() / 2;
}

} // namespace drovo
