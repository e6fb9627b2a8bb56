/*
 * Stacks an image view over a label and stretches the stack across the control. Each setter stores
 * its value and passes it on to the view that shows it. Colours are applied apart from that, on
 * waking and on each highlight change.
 */
#include "Core/View/Components/Buttons/BottomTextButton.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

BottomTextButton::BottomTextButton(ui::Rect frame) : ui::Control(frame) { setUpContent(); }
BottomTextButton::BottomTextButton(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { setUpContent(); }

void BottomTextButton::setUpContent() {
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setUserInteractionEnabled(true);
    imageView_->contentMode = ui::ContentMode::scaleAspectFit;
    // No image, no band for it: the text alone fills the control.
    imageView_->setHidden(true);
    textLabel_ = std::make_shared<ui::Label>();
    textLabel_->font = latoFont(LatoFace::bold, 12);
    textLabel_->textAlignment = ui::TextAlignment::center;
    // Both views must exist before they go into the stack; spacing_ already holds its default of
    // 8, as member initialisers run before the constructor body.
    stackView_ = layout::column(spacing_, {imageView_, textLabel_});
    layout::fill(stackView_, *this);
}

void BottomTextButton::setText(std::string text) {
    text_ = std::move(text);
    textLabel_->setText(text_);
}

void BottomTextButton::setImage(ui::ImagePtr image) {
    image_ = std::move(image);
    imageView_->image = image_;
    // A null image hides the view again, so clearing the image gives its band back to the text.
    imageView_->setHidden(!image_);
}

void BottomTextButton::setSpacing(double spacing) {
    spacing_ = spacing;
    stackView_->spacing = spacing;
}

void BottomTextButton::setHighlighted(bool highlighted) {
    ui::Control::setHighlighted(highlighted);
    applyHighlightColors();
}

void BottomTextButton::awakeFromNib() {
    ui::Control::awakeFromNib();
    imageView_->image = image_;
    imageView_->setHidden(!image_);
    textLabel_->setText(text_);
    applyHighlightColors();
}

bool BottomTextButton::endTouch(ui::Point location) {
    // Holds the control through the call: an action sent by the base class may drop its last other
    // owner, and members are still used afterwards. The control must therefore be owned by a
    // shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    // When the base class reports false, no extra action is sent.
    if (!ui::Control::endTouch(location)) return false;
    // Touch up inside wherever the touch ended (once).
    if (!pointInside(location)) sendActions(ui::touchUpInside);
    return true;
}

void BottomTextButton::applyHighlightColors() {
    auto color = isHighlighted() ? assetColor("azul") : ui::Color(143 / 255.0, 156 / 255.0, 179 / 255.0);
    textLabel_->textColor = color;
    imageView_->setTintColor(color);
}

} // namespace drovo
