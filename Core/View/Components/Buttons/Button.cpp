/*
 * Keeps a style and copies the entry for the current state() into the layer, background and title
 * label. The state setters let the base class change the state first, then call applyStyle, which
 * reads it. Layout passes renew the corners alone.
 */
#include "Core/View/Components/Buttons/Button.hpp"

#include "Core/Manager/Logger.hpp"

#include <cstdlib>

#include "Core/View/Components/Style/StyleApplication.hpp"

namespace drovo {

Button::Button(const ButtonStyle& style, ui::Rect frame) : ui::Button(frame), style_(style) {
    applyTitleColors();
    // During construction a virtual call reaches this class's version, so a subclass override of
    // applyStyle does not run here.
    applyStyle();
}

// setStyle must come before waking or any state change, since both call applyStyle, which aborts
// on this placeholder.
Button::Button(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame), style_(ButtonStyle::standard()) {}

void Button::setStyle(const ButtonStyle& style) {
    style_ = style;
    applyTitleColors();
    applyStyle();
}

void Button::applyTitleColors() {
    for (const auto& [state, look] : style_.stateStyles) setTitleColor(look.titleColor, state.uiControlState);
}

void Button::applyStyle() {
    if (style_ == ButtonStyle::standard()) {
        Logger::log("Fatal error: Style should not be null");
        std::abort();
    }
    // The lookup is exact, with no fallback to normal. A style listing only normal, on a button
    // that becomes disabled, finds nothing and leaves the last applied look in place.
    auto entry = style_.stateStyles.find(ControlState{state()});
    if (entry == style_.stateStyles.end()) return;
    const auto& look = entry->second;
    setBackgroundColor(look.backgroundColor);
    layer().borderWidth = look.borderStyle.width;
    layer().borderColor = look.borderStyle.color;
    applyShadowStyle(*this, look.shadowStyle);
    applyCornerRadiusStyle(*this, style_.cornerRadiusStyle);
    titleLabel()->font = style_.textStyle.scaledFont(traitCollection().preferredContentSizeCategory);
}

void Button::setEnabled(bool enabled) {
    ui::Button::setEnabled(enabled);
    applyStyle();
}

void Button::setSelected(bool selected) {
    ui::Button::setSelected(selected);
    applyStyle();
}

void Button::setHighlighted(bool highlighted) {
    ui::Button::setHighlighted(highlighted);
    applyStyle();
}

void Button::awakeFromNib() {
    ui::Button::awakeFromNib();
    titleLabel()->adjustsFontForContentSizeCategory = true;
    applyStyle();
}

void Button::layoutSubviews() {
    ui::Button::layoutSubviews();
    applyCornerRadiusStyle(*this, style_.cornerRadiusStyle);
}

void Button::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::Button::traitCollectionDidChange(previous);
    if (previous.preferredContentSizeCategory == traitCollection().preferredContentSizeCategory) return;
    // Read before the next line clears it; clearing first makes the second setTitle a real change
    // of title.
    auto title = currentTitle();
    setTitle(std::nullopt, state());
    setTitle(title, state());
}

} // namespace drovo
