#pragma once
// The kit's styled button: its whole look comes from a ButtonStyle, applied
// for the current control state every time the state changes. Title colours
// are registered per state once (applyTitleColors); the underlying button
// switches them. Made with a style in code, or from a layout file with the
// placeholder style that its class then replaces.
#include "Core/View/Components/Buttons/ButtonStyle.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT Button : public ui::Button {
public:
    Button(const ButtonStyle& style, ui::Rect frame);
    // Stores ButtonStyle::standard and applies nothing.
    explicit Button(ui::FromNib nib, ui::Rect frame = {});

    const ButtonStyle& style() const { return style_; }
    // Stores the style, registers its title colours and applies it. Title
    // colours of states the new style does not list stay as they were.
    virtual void setStyle(const ButtonStyle& style);
    void applyTitleColors();
    // The look of the current state's entry (nothing when the style has
    // none). A button still on ButtonStyle::standard is a programming error:
    // the program stops with "Style should not be null".
    virtual void applyStyle();

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    // The title follows the text size from here on, then the style.
    void awakeFromNib() override;
    // The corner shape follows the height.
    void layoutSubviews() override;
    // A new text size: the title is set again to be measured in the new font.
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

private:
    ButtonStyle style_;
};

} // namespace drovo
