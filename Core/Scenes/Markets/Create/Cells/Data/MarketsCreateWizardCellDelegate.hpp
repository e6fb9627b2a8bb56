#pragma once
#include "Platform/UI/Menu.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// The wizard's screen: measures its list again after a cell changed height.
class MarketsCreateWizardCellDelegate {
public:
    virtual ~MarketsCreateWizardCellDelegate() = default;
    virtual void invalidateLayout() = 0;
};

} // namespace drovo
