#pragma once
// A round check mark in a 20-point frame that takes touches up to 20 points
// around it. It toggles itself on touch up inside through an action it
// registers when it is made, so observers a screen adds later read the new
// state. It starts checked in the dark style; the look follows the first
// assignment of the state or the style.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class ImageView;
namespace reactive {
template <class T>
class ControlProperty;
}
} // namespace ui

namespace drovo {

class RoundedView;

class CORE_EXPORT FormRoundCheckBox : public ui::Control {
public:
    enum class Style { light, dark };

    explicit FormRoundCheckBox(ui::Rect frame = {});
    explicit FormRoundCheckBox(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<RoundedView> container;
    std::weak_ptr<ui::ImageView> checkImage;

    virtual bool isChecked() const { return checked_; }
    // Stores and applies the look: the mark shows only when checked.
    virtual void setChecked(bool checked);
    virtual Style style() const { return style_; }
    // Stores, sets the mark "selected_icon_light" or "selected_icon_dark" and applies the border.
    virtual void setStyle(Style style);
    void toggleCheck();

    ui::Size intrinsicContentSize() const override { return {20, 20}; }
    bool pointInside(ui::Point p) const override;

    // Its layout file, under "FormRoundCheckBox".
    static void registerLayout();

private:
    void setUp();
    void applyBorder();
    bool checked_ = true;
    Style style_ = Style::dark;
};

// The touch-up-inside events of the box.
CORE_EXPORT rx::Observable<rx::Void> tapEvent(const std::shared_ptr<FormRoundCheckBox>& box);
// isChecked both ways: the value at subscription and after each touch up
// inside; writes go through setChecked.
CORE_EXPORT ui::reactive::ControlProperty<bool> isCheckedProperty(const std::shared_ptr<FormRoundCheckBox>& box);

} // namespace drovo
