#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardSelectionPopupCellViewModel {
    MarketsCreateWizardSelectionItem item;
    std::string description;
    std::optional<std::string> formattedValue;
    std::optional<std::string> formattedPlaceHolderValue;
    bool isSelected = false;
    bool isTextFieldHidden = true;
    // The row's current number, shared with its cell.
    rx::BehaviorRelay<std::optional<std::int64_t>> valueRelay{std::nullopt};
    std::optional<std::int64_t> lowerBound;
    std::optional<std::int64_t> upperBound;
    bool isPercent = false;

    // A percentage shows "n%" (range 0 to 100), a value its digits within its
    // range, a simple choice no field.
    static MarketsCreateWizardSelectionPopupCellViewModel make(MarketsCreateWizardSelectionItem item, bool isSelected);
};

} // namespace drovo
