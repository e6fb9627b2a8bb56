#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardColorSelectorCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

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
