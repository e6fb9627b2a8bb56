/*
 * Holds a player availability as a kind and an optional count. `all` and `free` both leave the
 * count empty and differ by kind alone, while `limited` may also lack one, so check the kind
 * first.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

namespace drovo {

struct MarketsCreateQuotationPlayersAvailabilityType {
    enum class Kind { limited, all, free };
    Kind kind = Kind::all;
    std::optional<std::int64_t> count;

    static MarketsCreateQuotationPlayersAvailabilityType limited(std::optional<std::int64_t> n) { return {Kind::limited, n}; }
    static MarketsCreateQuotationPlayersAvailabilityType all() { return {Kind::all, std::nullopt}; }
    static MarketsCreateQuotationPlayersAvailabilityType free() { return {Kind::free, std::nullopt}; }
    bool operator==(const MarketsCreateQuotationPlayersAvailabilityType&) const = default;
};

} // namespace drovo
