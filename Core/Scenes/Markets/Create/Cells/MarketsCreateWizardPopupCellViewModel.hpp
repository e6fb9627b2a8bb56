#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardPopupCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;
    std::string selection;

    // A selection shows its display text, a slider its formatted value (its
    // digits without a formatter); anything else nothing.
    static MarketsCreateWizardPopupCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                      MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                      MarketsCreateWizardPageItemPtr pageItem,
                                                      std::function<std::string(std::int64_t)> valueFormatter = {});
};

} // namespace drovo
