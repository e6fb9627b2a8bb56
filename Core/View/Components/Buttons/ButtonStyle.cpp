/*
 * Builds the shared styles from small helpers: one makes a state entry, one adds the common
 * corners and text style, and two more cover the one-state and primary cases. Each accessor keeps
 * a function-local static, so its colours are looked up at the first call and kept for the life of
 * the program.
 */
#include "Core/View/Components/Buttons/ButtonStyle.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

namespace {
// Black at 15%, offset (0, 4), opacity 1, radius 8.
ShadowStyle buttonDropShadow() { return {ui::Color::black().withAlpha(0.15), {0, 4}, 1, std::nullopt, 8}; }

// Every style built here is borderless, because the border is fixed in this helper.
ButtonStateStyle buttonStateStyle(const ui::Color& background, const ui::Color& title, const ShadowStyle& shadow) {
    return {background, BorderStyle::none(), shadow, title};
}

ButtonStyle roundedLabelLargeStyle(std::map<ControlState, ButtonStateStyle> states) {
    return {CornerRadiusStyle::rounded(), TextStyle::labelLarge(), std::move(states)};
}

// Normal only: the disabled state keeps the normal look.
ButtonStyle singleStateButtonStyle(const char* background, const char* title) {
    return roundedLabelLargeStyle(
        {{ControlState::normal(), buttonStateStyle(assetColor(background), assetColor(title), ShadowStyle::none())}});
}

// Disabling fades only the background to half alpha; the title keeps its full colour. Highlighted
// has no entry, so a press alone does not alter the applied look.
ButtonStyle primaryButtonStyle(const ShadowStyle& shadow) {
    auto primary = assetColor("primary");
    auto onPrimary = assetColor("onPrimary");
    return roundedLabelLargeStyle({{ControlState::normal(), buttonStateStyle(primary, onPrimary, shadow)},
                                   {ControlState::disabled(), buttonStateStyle(primary.withAlpha(0.5), onPrimary, shadow)}});
}
} // namespace

// Button::applyStyle recognises this placeholder by value, so any style with no corners, standard
// text and an empty state table counts as missing too.
const ButtonStyle& ButtonStyle::standard() {
    static const ButtonStyle style{CornerRadiusStyle::none(), TextStyle::standard(), {}};
    return style;
}

const ButtonStyle& ButtonStyle::primaryLarge() {
    static const ButtonStyle style = primaryButtonStyle(ShadowStyle::none());
    return style;
}

const ButtonStyle& ButtonStyle::primaryLargeWithShadow() {
    static const ButtonStyle style = primaryButtonStyle(buttonDropShadow());
    return style;
}

const ButtonStyle& ButtonStyle::surfaceLarge() {
    // The lambda runs once, letting both colours be looked up a single time and reused. Unlike the
    // primary styles, the disabled entry fades the title as well as the background.
    static const ButtonStyle style = [] {
        auto surface = assetColor("surface");
        auto title = assetColor("onSurfaceVariant");
        return roundedLabelLargeStyle(
            {{ControlState::normal(), buttonStateStyle(surface, title, buttonDropShadow())},
             {ControlState::disabled(), buttonStateStyle(surface.withAlpha(0.5), title.withAlpha(0.5), buttonDropShadow())}});
    }();
    return style;
}

const ButtonStyle& ButtonStyle::surfaceTwoLarge() {
    static const ButtonStyle style = singleStateButtonStyle("surface2", "onSurface");
    return style;
}

// Equal in value to surfaceTwoLarge but a separate object, so either can be changed without
// touching the other.
const ButtonStyle& ButtonStyle::popupSecondary() {
    static const ButtonStyle style = singleStateButtonStyle("surface2", "onSurface");
    return style;
}

// Has the colours of primaryLarge's normal state but no disabled entry, so disabling does not fade
// it.
const ButtonStyle& ButtonStyle::popupPrimary() {
    static const ButtonStyle style = singleStateButtonStyle("primary", "onPrimary");
    return style;
}

const ButtonStyle& ButtonStyle::popupError() {
    static const ButtonStyle style = singleStateButtonStyle("error", "onPrimary");
    return style;
}

} // namespace drovo
