/*
 * Builds a check box with wrapping text beside it and keeps the label's height constraint equal to
 * the height the text needs. The layout builder fills the weak outlets through which the other
 * methods reach the views. A tap climbs from the box to the form around it, which flips the box
 * and changes its image.
 */
#include "Core/View/Components/Forms/FormCheckBox.hpp"

#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

FormCheckBox::FormCheckBox(ui::Rect frame) : ui::Control(frame) { loadXIBContent(*this); }
FormCheckBox::FormCheckBox(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { loadXIBContent(*this); }

void FormCheckBox::setText(std::string text) {
    text_ = std::move(text);
    applyText();
}

void FormCheckBox::applyText() {
    auto label = descriptionLabel.lock();
    auto height = labelHeight.lock();
    if (!label || !height) return;
    label->setText(text_);
    // Measured after the new text is in the label; the other way round the height would fit the
    // previous text.
    height->setConstant(label->intrinsicContentSize().height);
}

void FormCheckBox::awakeFromNib() {
    ui::Control::awakeFromNib();
    if (auto label = descriptionLabel.lock()) label->textColor = textColor_;
    applyText();
}

void FormCheckBox::checkBoxPressed(CheckBoxButton& sender) {
    sender.setChecked(!sender.isChecked());
    // Read after the flip, so the image matches the new state: an unchecked box becomes checked
    // and gets checkedImage.
    sender.setImage(sender.isChecked() ? sender.checkedImage : sender.unCheckedImage, ui::controlStateNormal);
}

void FormCheckBox::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FormCheckBox>("FormCheckBox", [](FormCheckBox& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 24});
        auto box = std::make_shared<CheckBoxButton>(ui::fromNib, ui::Rect{0, 0, 24, 24});
        box->accessibilityIdentifier = "FormCheckBox.box";
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{36, 0, 284, 24});
        label->accessibilityIdentifier = "FormCheckBox.description";
        label->font = latoFont(LatoFace::medium, 14);
        // Zero sets no limit on lines, so a long text can wrap and the height constraint can grow
        // beyond its initial 24.
        label->numberOfLines = 0;
        root->addSubview(box);
        root->addSubview(label);
        auto height = layout::heightOf(*label, 24);
        layout::activate({height});
        // The action reaches the form the box sits in at the time of the tap.
        box->addAction(ui::touchUpInside, [](ui::Control& control) {
            // The cast holds because this action is added to a CheckBoxButton only.
            auto& pressed = static_cast<CheckBoxButton&>(control);
            // Starts at the box's parent and stops at the nearest form; with no form above it, the
            // tap changes nothing.
            for (auto view = pressed.superview(); view; view = view->superview())
                if (auto form = std::dynamic_pointer_cast<FormCheckBox>(view)) return form->checkBoxPressed(pressed);
        });
        owner.descriptionLabel = label;
        owner.checkBox = box;
        owner.labelHeight = height;
        return root;
    });
}

} // namespace drovo
