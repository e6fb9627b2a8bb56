#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardSelectionPopupViewModel {
public:
    // One row per option in order; the current choice's row selected with its
    // number, every other row without one.
    MarketsCreateWizardSelectionPopupViewModel(MarketsCreateWizardSelectionItem current,
                                               const std::vector<MarketsCreateWizardSelectionStructurePtr>& options,
                                               MarketsCreateWizardActionRelay actionRelay,
                                               MarketsCreateWizardPageItemPtr pageItem, std::string title);

    std::vector<MarketsCreateWizardSelectionPopupCellViewModel> dataSource;
    rx::PublishRelay<rx::Void> confirmRelay;
    rx::BehaviorRelay<MarketsCreateWizardSelectionItem> selectedItem;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    std::string title;

    // `setSelection` of the item; a percentage or value without a number gets
    // the default percentage or the lower bound.
    virtual MarketsCreateWizardActionPair selectionAction(const MarketsCreateWizardSelectionItem& item) const;
    virtual ~MarketsCreateWizardSelectionPopupViewModel() = default;
};

} // namespace drovo
