/*
 * Describes a slider by its bounds, its item type and two formatters, so that a cell can draw it
 * without knowing which setting it edits.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardSliderItemType.hpp"

namespace drovo {

class MarketsCreateWizardSliderStructure {
public:
    virtual ~MarketsCreateWizardSliderStructure() = default;
    // Formatters are returned as functions, so a cell can fetch one and apply it to each new
    // value.
    virtual std::function<std::string(std::int64_t)> titleFormatter() const = 0;
    virtual std::function<std::string(std::int64_t)> valueFormatter() const = 0;
    virtual MarketsCreateWizardSliderItemType sliderItemType() const = 0;
    virtual std::int64_t minimum() const = 0;
    virtual std::int64_t maximum() const = 0;
};

} // namespace drovo
