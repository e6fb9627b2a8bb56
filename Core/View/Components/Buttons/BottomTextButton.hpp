#pragma once
// An older control: an image above a text, "azul" while highlighted and grey
// otherwise. A touch that ends outside it still counts as a tap.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {
class ImageView;
class Label;
class StackView;
} // namespace ui

namespace drovo {

class CORE_EXPORT BottomTextButton : public ui::Control {
public:
    explicit BottomTextButton(ui::Rect frame = {});
    explicit BottomTextButton(ui::FromNib nib, ui::Rect frame = {});

    // Each also sets the view that shows it; settable from layout files.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const ui::ImagePtr& image() const { return image_; }
    void setImage(ui::ImagePtr image);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);

    const std::shared_ptr<ui::StackView>& stackView() const { return stackView_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }

    void setHighlighted(bool highlighted) override;
    // Copies the image and text into their views and colours them.
    void awakeFromNib() override;
    // A person's touch lifted at `location` (in the control's coordinates):
    // touch up inside when it is inside; outside, touch up outside and then
    // touch up inside as well.
    bool endTouch(ui::Point location) override;

private:
    void setUpContent();
    void applyHighlightColors();
    std::string text_;
    ui::ImagePtr image_;
    double spacing_ = 8;
    std::shared_ptr<ui::StackView> stackView_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> textLabel_;
};

} // namespace drovo
