/*
 * Tells whether the on/off cell is on and which variant is ticked; off() has no id, and equality
 * compares both fields.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

// ---- view models

struct MarketsCreateWizardBoolCellViewState {
    bool isOn = false;
    std::optional<std::int64_t> selectedItemId;
    // An empty id is allowed: on, with no variant ticked.
    static MarketsCreateWizardBoolCellViewState on(std::optional<std::int64_t> id) { return {true, id}; }
    static MarketsCreateWizardBoolCellViewState off() { return {}; }
    bool operator==(const MarketsCreateWizardBoolCellViewState&) const = default;
};

} // namespace drovo
