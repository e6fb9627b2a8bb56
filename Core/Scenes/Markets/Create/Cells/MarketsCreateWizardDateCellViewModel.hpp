#pragma once
#include <optional>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardDateViewModel.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellContainerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardDateCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardDateViewModel dateViewModel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;

    // Without a date the picker stays all but invisible (0.01000001, still
    // touchable) over the placeholder.
    static MarketsCreateWizardDateCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     std::optional<fnd::Date> minimumDate,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
};

} // namespace drovo
