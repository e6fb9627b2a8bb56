/*
 * Gives an add button one look for each value of its enabled flag. Construction runs the fixed
 * setup, which ends by applying the look for the current flag; a later change of the flag
 * reapplies only that last part. The outline is a separate layer whose colour and dashes follow
 * the flag, while its size and path are set when the button draws.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchButton.hpp"

#include "Platform/UI/BezierPath.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {
const ui::Color setLineupSwitchButtonViolet{110 / 255.0, 40 / 255.0, 243 / 255.0};
constexpr double setLineupSwitchButtonRadius = 10;
} // namespace

SetLineupSwitchButton::SetLineupSwitchButton(ui::Rect frame) : ui::Button(frame) { setupAppearance(); }
SetLineupSwitchButton::SetLineupSwitchButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) { setupAppearance(); }
SetLineupSwitchButton::~SetLineupSwitchButton() = default;

// The constructor has already run the setup; running it again after the base class has woken gives
// this class the last word on the look.
void SetLineupSwitchButton::awakeFromNib() {
    ui::Button::awakeFromNib();
    setupAppearance();
}

void SetLineupSwitchButton::setupAppearance() {
    imageEdgeInsets = {0, -8, 0, 0};
    titleLabel()->font = ui::Font::named("Lato-Bold", 16).value_or(ui::Font::system(16, ui::FontWeight::bold));
    setTitleColor(ui::Color::white(), ui::controlStateNormal);
    setTitleColor(setLineupSwitchButtonViolet, ui::controlStateDisabled);
    setImage(ui::Image::named("set_lineup_switch_add_player_enabled"), ui::controlStateNormal);
    setImage(ui::Image::named("set_lineup_switch_add_player_disabled"), ui::controlStateDisabled);
    // The image in its own view, so the button places it beside the title
    // rather than under it.
    imageView();
    updateAppearance();
}

void SetLineupSwitchButton::setEnabled(bool enabled) {
    // The base takes the flag first, because updateAppearance() reads it back through isEnabled().
    ui::Button::setEnabled(enabled);
    updateAppearance();
}

void SetLineupSwitchButton::updateAppearance() {
    if (isEnabled()) {
        setBackgroundColor(setLineupSwitchButtonViolet);
        // The outline layer stays attached in this state; a clear stroke hides it against the
        // fill.
        border_->lineDashPattern.clear();
        border_->strokeColor = ui::Color::clear();
        border_->opacity = 1;
        setTintColor(ui::Color::white());
    } else {
        setBackgroundColor(ui::Color::clear());
        border_->lineDashPattern = {4, 4};
        border_->strokeColor = setLineupSwitchButtonViolet;
        border_->opacity = 0.5;
        setTintColor(setLineupSwitchButtonViolet);
    }
}

void SetLineupSwitchButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    layer().cornerRadius = setLineupSwitchButtonRadius;
}

void SetLineupSwitchButton::draw(ui::Rect rect) {
    ui::Button::draw(rect);
    border_->lineWidth = 2;
    // Frame and path follow bounds(), not the rect passed in, so the outline goes round the whole
    // button whatever area is being drawn.
    border_->frame = bounds();
    border_->fillColor = std::nullopt;
    border_->path = ui::BezierPath::roundedRect(bounds(), setLineupSwitchButtonRadius);
    // Drawn again at every display pass: added once.
    if (border_->superlayer() != &layer()) layer().addSublayer(border_);
    layer().cornerRadius = setLineupSwitchButtonRadius;
    layer().masksToBounds = true;
}

} // namespace drovo
