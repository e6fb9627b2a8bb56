#pragma once
#include <cstdint>

namespace drovo {

// ---- selection options

// Which number, if any, goes with an option.
struct MarketsCreateWizardSelectionItemType {
    enum class Kind { percentage, value, simple };
    Kind kind = Kind::simple;
    std::int64_t defaultValue = 0;
    // The accepted numbers of a `value` option (a percentage accepts 0 to 100).
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;

    static MarketsCreateWizardSelectionItemType percentage(std::int64_t defaultValue) {
        return {Kind::percentage, defaultValue, 0, 100};
    }
    static MarketsCreateWizardSelectionItemType value(std::int64_t defaultValue, std::int64_t lower, std::int64_t upper) {
        return {Kind::value, defaultValue, lower, upper};
    }
    static MarketsCreateWizardSelectionItemType simple() { return {}; }
    bool operator==(const MarketsCreateWizardSelectionItemType&) const = default;
};

} // namespace drovo
