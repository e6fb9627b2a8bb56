/*
 * Holds one swatch's state: the hex text it draws and sends, and whether it is the current colour.
 */
#pragma once
#include <string>

#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct MarketsCreateWizardColorSelectorCellViewModel {
    std::string hexColorString;
    bool isSelected = false;
    bool operator==(const MarketsCreateWizardColorSelectorCellViewModel&) const = default;
};

} // namespace drovo
