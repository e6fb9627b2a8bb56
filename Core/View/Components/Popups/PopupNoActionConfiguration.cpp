/*
 * Fills the same three members by two routes: ready attributed texts are moved in as they are,
 * while plain strings first go through popupColoredText, which wraps each one in its own colour.
 * Whoever reads the configuration therefore sees attributed texts either way.
 */
#include "Core/View/Components/Popups/PopupNoActionConfiguration.hpp"

namespace drovo {

namespace {
// The foreground colour is the only attribute set here.
ui::AttributedString popupColoredText(const std::string& text, const ui::Color& color) {
    ui::TextAttributes attributes;
    attributes.foregroundColor = color;
    return ui::AttributedString(text, attributes);
}
} // namespace

PopupNoActionConfiguration::PopupNoActionConfiguration(PopupStyle s, ui::AttributedString t, ui::AttributedString d)
    : style(std::move(s)), title(std::move(t)), description(std::move(d)) {}

PopupNoActionConfiguration::PopupNoActionConfiguration(PopupStyle s, const std::string& t, const ui::Color& titleColor,
                                                       const std::string& d, const ui::Color& descriptionColor)
    : style(std::move(s)), title(popupColoredText(t, titleColor)), description(popupColoredText(d, descriptionColor)) {}

} // namespace drovo
