/*
 * Bundles what a cell's header shows with whether it is available and valid, and compares by value
 * so that a changed header can be detected.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellAvailability.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellState.hpp"

namespace drovo {

// The header of every wizard cell.
struct MarketsCreateWizardCellContainerViewModel {
    std::string title;
    bool hasExternalTitle = false;
    // An absent description and an empty one are different values to the comparison below.
    std::optional<std::string> description;
    MarketsCreateWizardCellAvailability itemAvailability = MarketsCreateWizardCellAvailability::enabled;
    // Starts as normal, since the state's own error flag defaults to false.
    MarketsCreateWizardCellState state;
    bool operator==(const MarketsCreateWizardCellContainerViewModel&) const = default;
};

} // namespace drovo
