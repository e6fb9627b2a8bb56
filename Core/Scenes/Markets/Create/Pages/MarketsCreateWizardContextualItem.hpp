/*
 * Pairs a described value with an optional picture name and compares field by field.
 */
#pragma once
#include <optional>
#include <string>

namespace drovo {

struct MarketsCreateWizardContextualItem {
    std::string description;
    std::string value;
    std::optional<std::string> imageName;
    bool operator==(const MarketsCreateWizardContextualItem&) const = default;
};

} // namespace drovo
