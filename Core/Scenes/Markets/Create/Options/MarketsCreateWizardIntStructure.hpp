/*
 * Holds two integer bounds that both start at 0 and compare equal when both match.
 */
#pragma once
#include <cstdint>

namespace drovo {

struct MarketsCreateWizardIntStructure {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
    bool operator==(const MarketsCreateWizardIntStructure&) const = default;
};

} // namespace drovo
