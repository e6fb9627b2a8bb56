/*
 * Holds a market's starting bid as a kind and a percentage, by default free with 0. Equality
 * compares both fields whatever the kind, so a free bid with percentage 10 differs from the
 * default one.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/List/Records/MarketsItemStartingBidDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CORE_EXPORT MarketsStartingBid {
    enum class Kind { quotationPercentage, xevPercentage, free };
    Kind kind = Kind::free;
    std::int64_t percentage = 0;

    // No record: free; a missing percentage is 50.
    static MarketsStartingBid make(const std::optional<MarketsItemStartingBidDTO>& record);
    bool operator==(const MarketsStartingBid&) const = default;
};

} // namespace drovo
