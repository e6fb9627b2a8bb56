#pragma once
// A label in the title-medium style (system 16 medium, scaled as headline).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT TitleMedium : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit TitleMedium(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit TitleMedium(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
