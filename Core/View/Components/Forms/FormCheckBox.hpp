#pragma once
// A check box with a description, for forms. The box's action flips it; the
// control sends no event of its own: screens read checkBox->isChecked().
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Control.hpp"

namespace ui {
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class CheckBoxButton;

class CORE_EXPORT FormCheckBox : public ui::Control {
public:
    explicit FormCheckBox(ui::Rect frame = {});
    explicit FormCheckBox(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::Label> descriptionLabel;
    std::weak_ptr<CheckBoxButton> checkBox;
    std::weak_ptr<ui::LayoutConstraint> labelHeight;

    // Settable from layout files. The text shows at once when the label and
    // its height are connected (the height follows the text), else at wake-up.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Applied when the control wakes from its layout file.
    const ui::Color& textColor() const { return textColor_; }
    void setTextColor(ui::Color color) { textColor_ = std::move(color); }

    void awakeFromNib() override;
    // The box's action: flips it and shows its checked or unchecked image.
    void checkBoxPressed(CheckBoxButton& sender);

    // Its layout file, under "FormCheckBox".
    static void registerLayout();

private:
    void applyText();
    std::string text_;
    ui::Color textColor_ = ui::Color::black();
};

} // namespace drovo
