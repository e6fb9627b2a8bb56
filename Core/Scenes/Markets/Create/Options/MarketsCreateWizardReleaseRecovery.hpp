#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSelectionItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The recovery options of the other kinds; the percentages carry their default.
// Codes: purchase 1, quotation 2, XEV 3, one 4, zero 5.
class CORE_EXPORT MarketsCreateWizardReleaseRecovery final : public MarketsCreateWizardSelectionStructure {
public:
    enum class Case { purchasePercentage, quotationPercentage, xevPercentage, zero, one };
    MarketsCreateWizardReleaseRecovery(Case value, std::int64_t defaultValue = 0) : value(value), defaultValue(defaultValue) {}
    static MarketsCreateWizardReleaseRecovery purchasePercentage(std::int64_t d) { return {Case::purchasePercentage, d}; }
    static MarketsCreateWizardReleaseRecovery quotationPercentage(std::int64_t d) { return {Case::quotationPercentage, d}; }
    static MarketsCreateWizardReleaseRecovery xevPercentage(std::int64_t d) { return {Case::xevPercentage, d}; }
    static MarketsCreateWizardReleaseRecovery zero() { return {Case::zero}; }
    static MarketsCreateWizardReleaseRecovery one() { return {Case::one}; }
    // zero, one, then the three percentages with default 50; built once.
    static const std::vector<MarketsCreateWizardReleaseRecovery>& allCases();

    std::int64_t id() const override;
    std::string description() const override;
    std::string shortDescription() const override;
    MarketsCreateWizardSelectionItemType type() const override;

    Case value;
    std::int64_t defaultValue;
};

} // namespace drovo
