/*
 * Shows a bordered field whose one label holds either the placeholder or the chosen text, told
 * apart by comparing strings. The layout builder fills the weak outlets, and awakeFromNib then
 * puts the colours, placeholder and font on them. The border is a coloured view showing around a
 * slightly smaller white one, not a layer border.
 */
#include "Core/View/Components/Forms/FormDropDown.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

FormDropDown::FormDropDown(ui::Rect frame) : ui::View(frame) {
    loadXIBContent(*this);
    FormDropDown::awakeFromNib(); // a field made in code never wakes: its border and label get their look here
}
FormDropDown::FormDropDown(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { loadXIBContent(*this); }

void FormDropDown::setTextColor(ui::Color color) {
    textColor_ = std::move(color);
    if (auto label = placeholderLabel.lock()) label->textColor = textColor_;
}

std::optional<std::string> FormDropDown::selectedText() const {
    auto label = placeholderLabel.lock();
    // A choice worded exactly like the placeholder counts as no choice: with the placeholder
    // "Country", a label reading "Country" gives none, while "Spain" is returned.
    if (!label || !label->text() || label->text()->empty() || *label->text() == placeholderText) return std::nullopt;
    return label->text();
}

void FormDropDown::awakeFromNib() {
    ui::View::awakeFromNib();
    if (auto border = borderView.lock()) border->setBackgroundColor(borderColor);
    if (auto label = placeholderLabel.lock()) {
        label->textColor = textColor_;
        // Replaces whatever the label showed, a choice included. placeholderText is a plain field,
        // so writing it later does not by itself change the label.
        label->setText(placeholderText);
        label->font = latoFont(LatoFace::medium, 16);
    }
}

void FormDropDown::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FormDropDown>("FormDropDown", [](FormDropDown& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 48});
        auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 48});
        border->layer().cornerRadius = 8;
        // Inset by 1 on each side (320 − 2 = 318, 48 − 2 = 46), which leaves a border 1 point
        // wide. The radius is 1 less than the border's 8, so both curves share a centre.
        auto fill = std::make_shared<ui::View>(ui::fromNib, ui::Rect{1, 1, 318, 46});
        fill->setBackgroundColor(ui::Color::white());
        fill->layer().cornerRadius = 7;
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 0, 270, 46});
        auto chevron = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{0, 0, 12, 8});
        chevron->image = ui::Image::named("chevron_down");
        // The arrow keeps its own size; the label takes the rest of the row.
        chevron->contentMode = ui::ContentMode::scaleAspectFit;
        chevron->setContentHuggingPriority(1000, ui::LayoutConstraintAxis::horizontal);
        chevron->setContentCompressionResistancePriority(1000, ui::LayoutConstraintAxis::horizontal);
        auto stack = layout::row(8, {label, chevron}, layout::Align::center);
        // Leaves 16 points at the left and right (320 − 32 = 288) and covers the same height as
        // the fill.
        stack->setFrame({16, 1, 288, 46});
        // The frame, its fill and the text follow the width the form gives the field.
        border->autoresizingMask = ui::flexibleSize;
        fill->autoresizingMask = ui::flexibleSize;
        stack->autoresizingMask = ui::flexibleWidth;
        // The order is the stacking: the fill covers the middle of the border, and the row must
        // come last or the fill would hide the text.
        root->addSubview(border);
        root->addSubview(fill);
        root->addSubview(stack);
        owner.borderView = border;
        owner.placeholderLabel = label;
        owner.chevronImageView = chevron;
        owner.stackView = stack;
        return root;
    });
}

} // namespace drovo
