/*
 * Wraps a slider's whole number, zero by default, compared by value.
 */
#pragma once
#include <cstdint>

namespace drovo {

// ---- sliders

struct MarketsCreateWizardSliderItem {
    std::int64_t value = 0;
    bool operator==(const MarketsCreateWizardSliderItem&) const = default;
};

} // namespace drovo
