#pragma once
// The dashboard's base table cell: the card's frame inside the cell, with the
// dashboard's card look (a soft shadow and a one-point light grey border on a
// clear cell).
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace drovo {

class CORE_EXPORT DashboardBaseCell : public BaseXIBTableCell {
public:
    using BaseXIBTableCell::BaseXIBTableCell;

    std::weak_ptr<ui::View> containerView;

    void awakeFromNib() override;

protected:
    // A cell made in code calls it once its layout is loaded.
    void applyCardLook();
};

} // namespace drovo
