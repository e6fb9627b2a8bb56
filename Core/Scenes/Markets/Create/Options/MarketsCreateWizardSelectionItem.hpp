#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardSelectionStructure.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The administrator's choice: an option and the number entered with it.
struct CORE_EXPORT MarketsCreateWizardSelectionItem {
    MarketsCreateWizardSelectionStructurePtr structure;
    std::optional<std::int64_t> value;

    std::int64_t id() const { return structure ? structure->id() : 0; }
    // Same option (by code), whatever the numbers.
    bool denotesSameOption(const MarketsCreateWizardSelectionItem& other) const { return id() == other.id(); }
    // What the wizard's cell shows: the short text, then the number (entered,
    // else the default) with "%" for a percentage.
    std::string displayText() const;
    bool operator==(const MarketsCreateWizardSelectionItem& other) const { return id() == other.id() && value == other.value; }
};

} // namespace drovo
