/*
 * Gives a segmented control its colours and title attributes once, during construction, whichever
 * constructor is used.
 */
#include "Core/View/Components/Buttons/AzulSegmentedControl.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

AzulSegmentedControl::AzulSegmentedControl(std::vector<std::string> items) : ui::SegmentedControl(std::move(items)) {
    setUpAzulLook();
}
AzulSegmentedControl::AzulSegmentedControl(ui::FromNib nib, ui::Rect frame) : ui::SegmentedControl(nib, frame) {
    setUpAzulLook();
}

void AzulSegmentedControl::setUpAzulLook() {
    // The named colours are looked up here and stored in the control, so those names must resolve
    // by the time it is constructed.
    selectedSegmentTintColor = assetColor("azul");
    setTintColor(assetColor("iceBlueTwo"));
    ui::TextAttributes normal;
    normal.font = latoFont(LatoFace::semiBold, 14);
    normal.foregroundColor = ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0);
    ui::TextAttributes selected;
    // The font is copied from the normal attributes so that a title keeps its face and size when
    // selected.
    selected.font = normal.font;
    selected.foregroundColor = ui::Color::white();
    setTitleTextAttributes(normal, ui::controlStateNormal);
    setTitleTextAttributes(selected, ui::controlStateSelected);
}

} // namespace drovo
