#pragma once
// The dashboard's base table cell: the card's frame inside the cell.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace drovo {

class CORE_EXPORT DashboardBaseCell : public BaseXIBTableCell {
public:
    using BaseXIBTableCell::BaseXIBTableCell;

    std::weak_ptr<ui::View> containerView;
};

} // namespace drovo
