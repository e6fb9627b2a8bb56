#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardCellState.hpp"
#include "CoreExport.hpp"

namespace drovo {

using MarketsCreateWizardTextValidator = std::function<MarketsCreateWizardCellState(const std::optional<std::string>&)>;

// Missing or empty: "markets.name_validator.error"; fewer than 3 characters
// (as a person counts them): "markets.name_validator.counter_error".
CORE_EXPORT MarketsCreateWizardCellState marketNameValidator(const std::optional<std::string>& text);
CORE_EXPORT MarketsCreateWizardCellState marketsCreateAcceptAllValidator(const std::optional<std::string>& text);

} // namespace drovo
