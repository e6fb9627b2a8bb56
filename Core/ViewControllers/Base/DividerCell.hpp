#pragma once
// A table row that is only the divider its layout file draws.
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace drovo {

class CORE_EXPORT DividerCell : public BaseXIBTableCell {
public:
    DividerCell();
    explicit DividerCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}

    // Its layout file, under "DividerCell".
    static void registerLayout();
};

} // namespace drovo
