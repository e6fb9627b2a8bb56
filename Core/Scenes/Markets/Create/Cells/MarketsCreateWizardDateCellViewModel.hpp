/*
 * Describes the date cell as data: the frame's model, the date view's model, and the relay and
 * page item used for sending. `make` takes the date view's title from the container, so both inner
 * models agree on it.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsCreateWizardDateViewModel {
    std::optional<fnd::Date> date;
    // The earliest date offered, and also where the picker stands while there is no date.
    std::optional<fnd::Date> minimumDate;
    std::string title;
    // `make` sets this together with the alpha below: true goes with 1 and false with the faint
    // value, so only one of the two is plainly seen.
    bool isPlaceHolderHidden = false;
    double datePickerAlpha = 1;
};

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
