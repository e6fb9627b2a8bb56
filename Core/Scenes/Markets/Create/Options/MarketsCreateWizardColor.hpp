#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

// ---- colours, name field, menu entries

enum class MarketsCreateWizardColor { pastelRed, tangerine, topaz, lightGreen, aquamarine, frenchSkyBlue, royalBlue, lavander };
CORE_EXPORT std::string toRaw(MarketsCreateWizardColor color);
// Exactly the eight texts ("#FF6A6A"; lower-case digits are no colour).
CORE_EXPORT std::optional<MarketsCreateWizardColor> marketsCreateWizardColorFromRaw(std::string_view text);
CORE_EXPORT const std::vector<MarketsCreateWizardColor>& allMarketsCreateWizardColors();

} // namespace drovo
