/*
 * Keeps a text style and turns it into a font for a given text size category. The font is set when
 * the style changes and each time the label moves to another superview.
 */
#include "Core/View/Components/Labels/Label.hpp"

#include "Core/View/Components/Labels/LabelViewModel.hpp"

namespace drovo {

Label::Label(const TextStyle& style, ui::Rect frame) : ui::Label(frame), textStyle_(style) {}

Label::Label(ui::FromNib nib, ui::Rect frame) : ui::Label(nib, frame), textStyle_(TextStyle::standard()) {}

void Label::applyTextStyle(const TextStyle& style) {
    if (style == textStyle_) return;
    textStyle_ = style;
    applyScaledFont(traitCollection().preferredContentSizeCategory);
}

void Label::configure(const LabelViewModel& model) {
    setText(model.text);
    textColor = model.color;
    setHidden(model.isHidden);
    applyTextStyle(model.style);
}

void Label::layoutSubviews() {
    ui::Label::layoutSubviews();
    if (isRounded) layer().cornerRadius = bounds().height() / 2;
}

void Label::willMoveToSuperview(ui::View* newSuperview) {
    ui::Label::willMoveToSuperview(newSuperview);
    // The label is not attached yet, so the new parent's traits are asked; on removal there is no
    // parent and its own are used.
    auto traits = newSuperview ? newSuperview->traitCollection() : traitCollection();
    applyScaledFont(traits.preferredContentSizeCategory);
}

void Label::applyScaledFont(ui::ContentSizeCategory category) {
    font = textStyle_.scaledFont(category);
    // Set again with each font, so a changed setting takes effect only then.
    adjustsFontForContentSizeCategory = adjustsFontForDynamicSize;
}

} // namespace drovo
