#pragma once
// A match section header with three texts side by side; whoever uses it sets
// them. Made for a reuse identifier it loads its layout file; from a layout
// it is that layout.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT GenericBlueMatchHeaderView : public ui::TableViewHeaderFooterView {
public:
    GenericBlueMatchHeaderView();
    explicit GenericBlueMatchHeaderView(ui::FromNib nib, ui::Rect frame = {});

    // Outlets of the layout.
    std::weak_ptr<ui::Label> leftLabel;
    std::weak_ptr<ui::Label> centerLabel;
    std::weak_ptr<ui::Label> rightLabel;

    // Its layout file, under "GenericBlueMatchHeaderView".
    static void registerLayout();
};

} // namespace drovo
