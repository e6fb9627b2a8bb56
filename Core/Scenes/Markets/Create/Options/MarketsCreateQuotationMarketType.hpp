/*
 * Names the two quotation market types. Their raw form is text, not the enum's number, and reading
 * it back can yield nothing, so callers must handle an empty result.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class MarketsCreateQuotationMarketType { starting, waiverWire };
CORE_EXPORT std::string toRaw(MarketsCreateQuotationMarketType type);
// Exactly "starting" or "waiverWire".
CORE_EXPORT std::optional<MarketsCreateQuotationMarketType> marketsCreateQuotationMarketTypeFromRaw(std::string_view raw);
// "Iniziale" / "Riparazione".
CORE_EXPORT std::string marketsCreateQuotationMarketTypeDescription(MarketsCreateQuotationMarketType type);

} // namespace drovo
