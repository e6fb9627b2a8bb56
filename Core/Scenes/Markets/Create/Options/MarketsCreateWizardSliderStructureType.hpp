/*
 * Implements the slider interface with a case and two stored bounds. The case alone decides the
 * item type and both formatters, and the value formatter builds on the title formatter, so a
 * change to a unit text reaches both. The bounds are handed back as given and do not affect the
 * formatting.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSliderStructure.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSliderItemType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The smart auction's four sliders with their bounds.
class CORE_EXPORT MarketsCreateWizardSliderStructureType final : public MarketsCreateWizardSliderStructure {
public:
    enum class Case { roundSize, numberOfAuctions, timeout, timeshift };
    // The parameters share the members' names; in the initialiser list the outer name is the
    // member and the inner one the parameter.
    MarketsCreateWizardSliderStructureType(Case value, std::int64_t min, std::int64_t max) : value(value), min(min), max(max) {}

    std::function<std::string(std::int64_t)> titleFormatter() const override;
    std::function<std::string(std::int64_t)> valueFormatter() const override;
    MarketsCreateWizardSliderItemType sliderItemType() const override {
        // Only the timeshift is a time slider; the timeout counts whole minutes and is shown as a
        // plain number.
        return value == Case::timeshift ? MarketsCreateWizardSliderItemType::time : MarketsCreateWizardSliderItemType::simple;
    }
    std::int64_t minimum() const override { return min; }
    std::int64_t maximum() const override { return max; }
    bool operator==(const MarketsCreateWizardSliderStructureType& o) const {
        // Two sliders of the same case with different bounds are not equal.
        return value == o.value && min == o.min && max == o.max;
    }

    Case value;
    std::int64_t min;
    std::int64_t max;
};

// Seconds as minutes and seconds in positional form ("1:30"); the decimal
// number for a negative value.
CORE_EXPORT std::string marketsCreateDurationText(std::int64_t seconds);

} // namespace drovo
