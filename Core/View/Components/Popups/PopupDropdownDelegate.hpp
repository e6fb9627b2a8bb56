#pragma once
// The screen that hears a drop-down popup without a completion: a choice
// (the popup stays open for the screen to dismiss) and a saved order.
#include <vector>

#include "Core/View/Components/Forms/DropdownItem.hpp"

namespace drovo {

class PopupDropdownController;

class CORE_EXPORT PopupDropdownDelegate {
public:
    virtual ~PopupDropdownDelegate() = default;
    virtual void popupDropdown(PopupDropdownController& popup, const DropdownItemPtr& didSelect) = 0;
    virtual void popupDropdown(PopupDropdownController& popup, const std::vector<DropdownItemPtr>& didSaveOrder) = 0;
};

} // namespace drovo
