/*
 * Describes a colour row as plain data: one entry per swatch, the title, and the relay and page
 * item that a tap needs. `make` settles the selection up front, so showing another choice takes a
 * newly made model.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct MarketsCreateWizardColorSelectorCellViewModel {
    // Both the colour to draw and the exact text that a tap sends.
    std::string hexColorString;
    bool isSelected = false;
    // A swatch that only gains or loses its ring counts as changed.
    bool operator==(const MarketsCreateWizardColorSelectorCellViewModel&) const = default;
};

struct CORE_EXPORT MarketsCreateWizardColorCellViewModel {
    std::vector<MarketsCreateWizardColorSelectorCellViewModel> cellViewModels;
    std::string title;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // One swatch per market colour; only the one whose text is exactly the
    // current colour is selected.
    static MarketsCreateWizardColorCellViewModel make(const std::string& currentColor, std::string title,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateWizardPageItemPtr pageItem);
};

} // namespace drovo
