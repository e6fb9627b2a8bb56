/*
 * Holds the answer to a yes-or-no question that may carry a variant. The factories build the two
 * states, and equality rests on the flag and the variant's code.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardBoolSelectionStructure.hpp"

namespace drovo {

// `on` with an optional chosen variant, or `off`.
struct MarketsCreateWizardBoolSelectionItem {
    bool isOn = false;
    std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> itemStructure;

    static MarketsCreateWizardBoolSelectionItem on(
        std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> structure = nullptr) {
        return {true, std::move(structure)};
    }
    static MarketsCreateWizardBoolSelectionItem off() { return {}; }
    // The chosen variant's code, none without one.
    std::optional<std::int64_t> structureId() const {
        // A switched-off item gives no code even if a structure is still set.
        if (!isOn || !itemStructure) return std::nullopt;
        return itemStructure->id();
    }
    bool operator==(const MarketsCreateWizardBoolSelectionItem& other) const {
        // Two structure objects with the same id compare equal. On without a variant still differs
        // from off.
        return isOn == other.isOn && structureId() == other.structureId();
    }
};

} // namespace drovo
