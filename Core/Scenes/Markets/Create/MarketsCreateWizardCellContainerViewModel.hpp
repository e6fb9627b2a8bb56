/*
 * Holds a cell header's texts, availability and validity as one plain value.
 */
#pragma once
// The header of every wizard cell.
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"

namespace drovo {

struct MarketsCreateWizardCellContainerViewModel {
    std::string title;
    bool hasExternalTitle = false;
    // No description and an empty one are different values, also when compared.
    std::optional<std::string> description;
    MarketsCreateWizardCellAvailability itemAvailability = MarketsCreateWizardCellAvailability::enabled;
    MarketsCreateWizardCellState state;
    // Compares field by field, so a field added later joins the comparison by itself.
    bool operator==(const MarketsCreateWizardCellContainerViewModel&) const = default;
};

} // namespace drovo
