#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsCreateWizardIntInputViewModel {
public:
    std::string title;
    std::optional<std::string> formattedValue;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
};

using MarketsCreateWizardIntInputViewModelPtr = std::shared_ptr<MarketsCreateWizardIntInputViewModel>;

struct CORE_EXPORT MarketsCreateWizardIntInputCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    // The field's model, which sends the number with its page item.
    MarketsCreateWizardIntInputViewModelPtr intInputViewModel;

    // The field titled as the container, showing the data item's number when it has one.
    static MarketsCreateWizardIntInputCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                         MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                         MarketsCreateWizardIntStructure range,
                                                         MarketsCreateWizardActionRelay actionRelay,
                                                         MarketsCreateWizardPageItemPtr pageItem);
};

} // namespace drovo
