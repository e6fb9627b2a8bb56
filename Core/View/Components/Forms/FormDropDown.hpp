#pragma once
// A bordered field showing the chosen value or a placeholder, while its
// screen offers the choices: the screen writes the picked item's text into
// the label and keeps the item's identifier itself.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

class CORE_EXPORT FormDropDown : public ui::View {
public:
    explicit FormDropDown(ui::Rect frame = {});
    explicit FormDropDown(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout; the border view's background is the border colour.
    std::weak_ptr<ui::View> borderView;
    std::weak_ptr<ui::Label> placeholderLabel;
    std::weak_ptr<ui::ImageView> chevronImageView;
    std::weak_ptr<ui::StackView> stackView;

    std::string placeholderText;
    const ui::Color& textColor() const { return textColor_; }
    // Also recolours the label at once.
    void setTextColor(ui::Color color);
    ui::Color borderColor = ui::Color::black();

    // The label's text, none when it is empty or still the placeholder.
    std::optional<std::string> selectedText() const;

    // Border colour, label colour, placeholder text and "Lato-Medium" 16.
    void awakeFromNib() override;

    // Its layout file, under "FormDropDown".
    static void registerLayout();

private:
    ui::Color textColor_ = ui::Color::black();
};

} // namespace drovo
