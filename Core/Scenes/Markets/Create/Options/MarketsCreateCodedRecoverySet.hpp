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

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKeyText.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// An option (of `Interface`) whose code is its case, offered in the order of `cases`.
template <class Self, class Interface, class CaseType, CaseType... cases>
class MarketsCreateCaseOption : public Interface {
public:
    using Case = CaseType;
    explicit MarketsCreateCaseOption(Case value) : value(value) {}
    // The option whose code is `raw`; none for another code.
    static std::optional<Self> fromRaw(std::int64_t raw) {
        for (const auto& option : allCases())
            if (option.id() == raw) return option;
        return std::nullopt;
    }
    static std::vector<Self> allCases() { return {Self(cases)...}; }

    std::int64_t id() const override { return static_cast<std::int64_t>(value); }
    bool operator==(const MarketsCreateCaseOption& other) const { return value == other.value; }

    Case value;
};

// The standard and quotation kinds' recovery options; the raw value is the
// code. The two sets differ only in the full text of `fixedValue`.
enum class MarketsCreateCodedRecoveryCase { purchasePercentage = 1, quotationPercentage = 2, fixedValue = 3 };
class CORE_EXPORT MarketsCreateCodedReleaseRecovery : public MarketsCreateWizardSelectionStructure {
public:
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;

private:
    virtual const char* fixedValueTitleKey() const = 0;
};

// One set of coded recoveries, its `fixedValue` titled by `FixedValueTitleKey`.
template <MarketsCreateKeyText FixedValueTitleKey>
class MarketsCreateCodedRecoverySet final
    : public MarketsCreateCaseOption<MarketsCreateCodedRecoverySet<FixedValueTitleKey>, MarketsCreateCodedReleaseRecovery,
                                     MarketsCreateCodedRecoveryCase, MarketsCreateCodedRecoveryCase::purchasePercentage,
                                     MarketsCreateCodedRecoveryCase::quotationPercentage,
                                     MarketsCreateCodedRecoveryCase::fixedValue> {
public:
    using MarketsCreateCodedRecoverySet::MarketsCreateCaseOption::MarketsCreateCaseOption;

private:
    const char* fixedValueTitleKey() const override { return FixedValueTitleKey.text; }
};
using MarketsCreateStandardReleaseRecovery = MarketsCreateCodedRecoverySet<"markets_wizard.release_recovery.fixed_value.title">;

} // namespace drovo
