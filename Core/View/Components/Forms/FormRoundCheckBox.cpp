/*
 * Shows a check mark in a bordered round container and flips it on touch up inside. The setters
 * for state and style each store their value, update the mark and then work out the border from
 * both, so they can be called in either order. The reactive functions at the end observe the same
 * touch event that drives the toggle.
 */
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {
// Touches count this far around the mark.
constexpr double roundCheckTouchMargin = 20;
} // namespace

FormRoundCheckBox::FormRoundCheckBox(ui::Rect frame) : ui::Control(frame) { setUp(); }
FormRoundCheckBox::FormRoundCheckBox(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { setUp(); }

void FormRoundCheckBox::setUp() {
    loadXIBContent(*this);
    // First among the touch-up-inside actions, so every later one sees the toggled state.
    addAction(ui::touchUpInside, [](ui::Control& control) { static_cast<FormRoundCheckBox&>(control).toggleCheck(); });
}

// Sends no control event, so a write from code is not reported as a tap.
void FormRoundCheckBox::setChecked(bool checked) {
    checked_ = checked;
    if (auto image = checkImage.lock()) image->setHidden(!checked_);
    applyBorder();
}

void FormRoundCheckBox::setStyle(Style style) {
    style_ = style;
    if (auto image = checkImage.lock())
        image->image = ui::Image::named(style_ == Style::light ? "selected_icon_light" : "selected_icon_dark");
    applyBorder();
}

// Goes through the virtual getter and setter, so a subclass that overrides them also governs taps.
void FormRoundCheckBox::toggleCheck() { setChecked(!isChecked()); }

// Derives the colour from state and style together: checked gives a clear ring in both styles,
// unchecked gives grey in dark and white in light. The width stays 2 throughout, so only the
// colour tells the states apart.
void FormRoundCheckBox::applyBorder() {
    auto frame = container.lock();
    if (!frame) return;
    frame->layer().borderWidth = 2;
    if (checked_) frame->layer().borderColor = ui::Color::clear();
    // The unchecked ring must be made out on the white forms it sits on: the
    // kit's segment-title grey (contrast 5:1) in place of a pale 1.4:1 blue-grey.
    else if (style_ == Style::dark) frame->layer().borderColor = ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0);
    else frame->layer().borderColor = ui::Color::white();
}

// With bounds of 0, 0, 20, 20 the grown area is -20, -20, 60, 60, so a touch at (-15, 30) still
// counts.
bool FormRoundCheckBox::pointInside(ui::Point p) const {
    ui::Rect b = bounds();
    ui::Rect grown{b.minX() - roundCheckTouchMargin, b.minY() - roundCheckTouchMargin, b.width() + 2 * roundCheckTouchMargin,
                   b.height() + 2 * roundCheckTouchMargin};
    return grown.contains(p);
}

void FormRoundCheckBox::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FormRoundCheckBox>("FormRoundCheckBox", [](FormRoundCheckBox& owner) {
        auto round = std::make_shared<RoundedView>(ui::fromNib, ui::Rect{0, 0, 20, 20});
        round->accessibilityIdentifier = "FormRoundCheckBox.container";
        // Lets touches fall to the control itself, whose action does the toggling.
        round->setUserInteractionEnabled(false);
        auto mark = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{0, 0, 20, 20});
        mark->accessibilityIdentifier = "FormRoundCheckBox.check";
        mark->contentMode = ui::ContentMode::scaleAspectFit;
        // Matches the initial dark style, because setUp calls neither setter.
        mark->image = ui::Image::named("selected_icon_dark");
        round->addSubview(mark);
        // Both outlets are weak: the mark is owned by the container, and the container by whoever
        // keeps the returned view.
        owner.container = round;
        owner.checkImage = mark;
        return round;
    });
}

rx::Observable<rx::Void> tapEvent(const std::shared_ptr<FormRoundCheckBox>& box) {
    return ui::reactive::controlEvent(box, ui::touchUpInside);
}

// Reads correctly after a tap only because the toggle was registered in setUp, ahead of the action
// this property adds.
ui::reactive::ControlProperty<bool> isCheckedProperty(const std::shared_ptr<FormRoundCheckBox>& box) {
    return ui::reactive::controlProperty<bool, FormRoundCheckBox>(
        box, ui::touchUpInside, [](FormRoundCheckBox& b) { return b.isChecked(); },
        [](FormRoundCheckBox& b, const bool& checked) { b.setChecked(checked); });
}

} // namespace drovo
