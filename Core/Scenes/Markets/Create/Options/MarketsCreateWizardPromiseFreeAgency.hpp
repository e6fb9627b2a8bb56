/*
 * Defines a two-level option for the `on` state of an on/off item, with the enum values as codes.
 * Both of its texts are looked up at the call, by asking whether the level is basic.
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
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardBoolSelectionStructure.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The release-promise levels: basic 2, plus 3.
enum class MarketsCreatePromiseCase { basic = 2, plus = 3 };
class CORE_EXPORT MarketsCreateWizardPromiseFreeAgency final
    : public MarketsCreateCaseOption<MarketsCreateWizardPromiseFreeAgency, MarketsCreateWizardBoolSelectionStructure,
                                     MarketsCreatePromiseCase, MarketsCreatePromiseCase::basic, MarketsCreatePromiseCase::plus> {
public:
    using MarketsCreateCaseOption::MarketsCreateCaseOption;
    std::string description() const override;
    // A longer companion to the description, with a key of its own for each level; a new level
    // needs both.
    std::string info() const override;
};

} // namespace drovo
