/*
 * Defines the starting-bid option and two templates that wrap options for the wizard. Each
 * template copies an option into shared ownership, one for a single choice with its number, the
 * other for a whole list to choose from. Since selection items compare by code, a choice made with
 * the first matches the same option in the list even though the objects differ.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateCodedRecoverySet.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Where bidding starts: free 1, quotation percentage 2, XEV percentage 3.
enum class MarketsCreateStartingBidCase { free = 1, quotationPercentage = 2, xevPercentage = 3 };
// Each case appears both in the enum and in the template arguments, and a new one also needs a key
// prefix in wizardOptionsStartingBidPrefix().
class CORE_EXPORT MarketsCreateWizardStartingBid final
    : public MarketsCreateCaseOption<MarketsCreateWizardStartingBid, MarketsCreateWizardSelectionStructure,
                                     MarketsCreateStartingBidCase, MarketsCreateStartingBidCase::free,
                                     MarketsCreateStartingBidCase::quotationPercentage,
                                     MarketsCreateStartingBidCase::xevPercentage> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;
};

// Option must be copyable and derive from MarketsCreateWizardSelectionStructure, or the shared
// pointer will not convert. The copy lets callers pass a temporary. Leaving out the number makes
// displayText() show the default of the option's type.
template <class Option>
MarketsCreateWizardSelectionItem marketsCreateSelection(const Option& option, std::optional<std::int64_t> value = std::nullopt) {
    return {std::make_shared<const Option>(option), value};
}

// Shared copies of options, in order, for a selection structure.
template <class Option>
std::vector<MarketsCreateWizardSelectionStructurePtr> marketsCreateSelectionOptions(const std::vector<Option>& options) {
    std::vector<MarketsCreateWizardSelectionStructurePtr> out;
    out.reserve(options.size());
    // Each copy is made as the concrete Option, so its own texts and type still answer through the
    // base pointer. An empty input gives an empty list.
    for (const auto& option : options) out.push_back(std::make_shared<const Option>(option));
    return out;
}

} // namespace drovo
