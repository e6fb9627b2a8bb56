/*
 * Holds what one whole-number field shows and where its number goes; the input view shares it by
 * pointer and reads it on each edit.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class MarketsCreateWizardIntInputViewModel {
public:
    std::string title;
    // Empty when no number is set, which is not the same as "0".
    std::optional<std::string> formattedValue;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardPageItemPtr pageItem;
    // The range the typing is checked against; both ends are 0 until the maker of the model sets
    // them.
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
};

using MarketsCreateWizardIntInputViewModelPtr = std::shared_ptr<MarketsCreateWizardIntInputViewModel>;

} // namespace drovo
