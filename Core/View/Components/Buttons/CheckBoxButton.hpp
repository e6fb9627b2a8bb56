#pragma once
// A check box of two images. Tapping does not toggle it: its owner sets
// isChecked. From a layout file it may show a 2-point border.
#include "CoreExport.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

class CORE_EXPORT CheckBoxButton : public ui::Button {
public:
    explicit CheckBoxButton(ui::Rect frame = {});
    explicit CheckBoxButton(ui::FromNib nib, ui::Rect frame = {});

    ui::ImagePtr unCheckedImage;
    ui::ImagePtr checkedImage;
    bool shouldShowBorder = true;
    ui::Color borderColor{153 / 255.0, 164 / 255.0, 182 / 255.0};

    bool isChecked() const { return checked_; }
    // The normal-state image becomes the checked or the unchecked one.
    void setChecked(bool checked);

    void awakeFromNib() override;

private:
    bool checked_ = false;
};

} // namespace drovo
