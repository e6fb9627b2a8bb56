/*
 * Lists the auction's calling modes with their numeric codes, and declares their conversions to
 * and from codes and titles.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"

namespace drovo {

enum class MarketsCreateAuctionModeType {
    // The codes count up from 1, so `call` is 3 and `quotationRole` is 8. Inserting or reordering
    // a mode shifts the codes after it.
    random = 1,
    randomRole,
    call,
    callRole,
    alphabet,
    alphabetRole,
    quotation,
    quotationRole
};
inline std::int64_t toRaw(MarketsCreateAuctionModeType mode) { return static_cast<std::int64_t>(mode); }
CORE_EXPORT std::optional<MarketsCreateAuctionModeType> marketsCreateAuctionModeFromRaw(std::int64_t raw);
CORE_EXPORT const std::vector<MarketsCreateAuctionModeType>& allMarketsCreateAuctionModes();
CORE_EXPORT std::string marketsCreateAuctionModeTitle(MarketsCreateAuctionModeType mode);
// The first mode whose localised title is the text; `random` otherwise.
CORE_EXPORT MarketsCreateAuctionModeType marketsCreateAuctionMode(const std::optional<std::string>& title);

} // namespace drovo
