#pragma once
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardIntInputViewModel.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellContainerViewModel.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardIntInputCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // The field titled as the container, showing the data item's number when it has one.
    static MarketsCreateWizardIntInputCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                         MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                         MarketsCreateWizardIntStructure range,
                                                         MarketsCreateWizardActionRelay actionRelay,
                                                         MarketsCreateWizardPageItemPtr pageItem);
};

} // namespace drovo
