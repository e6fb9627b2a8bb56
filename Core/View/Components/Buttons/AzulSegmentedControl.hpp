#pragma once
// An older segmented control: "azul" selection on "iceBlueTwo", grey
// "Lato-SemiBold" 14 titles that turn white when selected.
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/SegmentedControl.hpp"

namespace drovo {

class CORE_EXPORT AzulSegmentedControl : public ui::SegmentedControl {
public:
    explicit AzulSegmentedControl(std::vector<std::string> items);
    explicit AzulSegmentedControl(ui::FromNib nib, ui::Rect frame = {});

private:
    void setUpAzulLook();
};

} // namespace drovo
