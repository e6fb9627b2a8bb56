/*
 * Gives each blur style its wash colour and keeps the content view, added as a subview on
 * construction, as large as the effect view at each layout pass.
 */
#include "Platform/UI/VisualEffectView.hpp"

namespace ui {

Color BlurEffect::tint() const {
    switch (style) {
    case Style::extraLight: return Color::grey(0.97, 0.6);
    case Style::light: return Color::grey(1, 0.3);
    case Style::dark: return Color::grey(0.11, 0.73);
    }
    return Color::clear();
}

VisualEffectView::VisualEffectView(std::optional<BlurEffect> blur, Rect frame)
    : View(frame), effect(blur), contentView_(std::make_shared<View>(Rect{0, 0, frame.width(), frame.height()})) {
    addSubview(contentView_);
}

void VisualEffectView::layoutSubviews() {
    View::layoutSubviews();
    // Bounds, not frame: a subview is placed in this view's own coordinates.
    contentView_->setFrame(bounds());
}

} // namespace ui
