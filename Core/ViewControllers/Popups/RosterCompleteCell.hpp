#pragma once
// One dot of the roster-complete grid.
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace drovo {

class RoundedView;

class CORE_EXPORT RosterCompleteCell : public BaseXIBCollectionCell {
public:
    using BaseXIBCollectionCell::BaseXIBCollectionCell;
    std::weak_ptr<RoundedView> roundView;
    // Its layout file, under its class name.
    static void registerLayout();
};

} // namespace drovo
