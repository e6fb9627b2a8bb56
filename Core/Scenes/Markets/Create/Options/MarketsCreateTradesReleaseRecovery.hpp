/*
 * Offers a two-case selection option whose enum values are its wire codes. It has a single text
 * for the long and short forms and takes no number.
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
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The trades kind's recovery: zero (5) and one (4), no number.
enum class MarketsCreateTradesRecoveryCase { zero = 5, one = 4 };
// The cases are listed again as template arguments, so a new enum value has to be added there too.
// description() tests only for `one`, so a further case would show the text of zero until it gets
// its own.
class CORE_EXPORT MarketsCreateTradesReleaseRecovery final
    : public MarketsCreateCaseOption<MarketsCreateTradesReleaseRecovery, MarketsCreateWizardSelectionStructure,
                                     MarketsCreateTradesRecoveryCase, MarketsCreateTradesRecoveryCase::zero,
                                     MarketsCreateTradesRecoveryCase::one> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    std::string shortDescription() const override { return description(); }
    // With the simple type, displayText() shows the text alone, even if a number was stored with
    // the choice.
    MarketsCreateWizardSelectionItemType type() const override { return MarketsCreateWizardSelectionItemType::simple(); }
};

} // namespace drovo
