#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

namespace drovo {

// A fixed limit (its number possibly not entered yet) or none; a new one is
// fixed or not as `fixedAtFirst` says. Each option its own type, so that the
// wizard's values tell them apart.
template <bool fixedAtFirst>
struct MarketsCreateLimitType {
    bool isFixed = fixedAtFirst;
    std::optional<std::int64_t> count;

    static MarketsCreateLimitType fixed(std::optional<std::int64_t> n) { return {true, n}; }
    static MarketsCreateLimitType free() { return {false, std::nullopt}; }
    bool operator==(const MarketsCreateLimitType&) const = default;
};
using MarketsCreateHiddenReleasesLimitType = MarketsCreateLimitType<true>;

} // namespace drovo
