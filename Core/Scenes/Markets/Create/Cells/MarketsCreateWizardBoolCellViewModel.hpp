#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardBoolCellViewState.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardBoolCellViewModel {
    MarketsCreateWizardCellContainerViewModel containerViewModel;
    MarketsCreateWizardBoolCellViewState state;
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure;
    MarketsCreateWizardActionRelay actionRelay;
    // Taps of variant rows; a new relay for every view model.
    rx::PublishRelay<std::int64_t> selectionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;

    // Not a bool selection: off.
    static MarketsCreateWizardBoolCellViewModel make(const MarketsCreateWizardDataItemType& dataItem,
                                                     MarketsCreateWizardCellContainerViewModel containerViewModel,
                                                     std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardPageItemPtr pageItem);
    // `on` with the first variant of that code; none for a code no variant has.
    std::optional<MarketsCreateWizardActionPair> selectionAction(std::int64_t id) const;
};

} // namespace drovo
