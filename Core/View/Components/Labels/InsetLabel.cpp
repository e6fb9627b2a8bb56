/*
 * Shrinks the drawing rectangle by the insets and grows the reported sizes by the same amounts, so
 * a label sized to fit has room for its text.
 */
#include "Core/View/Components/Labels/InsetLabel.hpp"

namespace drovo {

void InsetLabel::draw(ui::Rect rect) {
    textRect_ = rect.insetBy({topInset, leftInset, bottomInset, rightInset});
    ui::Label::draw(textRect_);
}

ui::Size InsetLabel::intrinsicContentSize() const {
    ui::Size size = ui::Label::intrinsicContentSize();
    // Left and right insets of 8 with top and bottom of 4 turn a 50 by 20 text into 66 by 28.
    return {size.width + leftInset + rightInset, size.height + topInset + bottomInset};
}

ui::Size InsetLabel::sizeThatFits(ui::Size proposed) const {
    // The plain label's fit (its base asks the virtual intrinsic size, which already has the insets).
    ui::Size text = ui::Label::intrinsicContentSize();
    // A negative intrinsic dimension means there is none, so the proposed one is used.
    ui::Size size{text.width >= 0 ? text.width : proposed.width, text.height >= 0 ? text.height : proposed.height};
    return {size.width + leftInset + rightInset, size.height + topInset + bottomInset};
}

void InsetLabel::layoutSubviews() {
    ui::Label::layoutSubviews();
    applyRounding();
}

void InsetLabel::awakeFromNib() {
    ui::Label::awakeFromNib();
    applyRounding();
}

void InsetLabel::applyRounding() {
    if (!isRounded) return;
    layer().cornerRadius = frame().height() / 2;
    setClipsToBounds(true);
}

} // namespace drovo
