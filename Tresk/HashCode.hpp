#pragma once
// Hash helpers shared by the records: 31-polynomial hashes in wrapping 32-bit
// arithmetic, so a record hashes the same on every host.
#include <cstdint>
#include <string_view>

namespace tresk::detail {

inline std::int32_t combine(std::int32_t first, std::int32_t second) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) * 31u + static_cast<std::uint32_t>(second));
}

inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Hash over the UTF-16 code units of the text; bytes that are not valid UTF-8
// count as one unit each.
std::int32_t stringHash(std::string_view text);

// Ordered-list hash: start at 1, then h = 31 * h + element hash.
template <class Range, class HashOf>
std::int32_t listHash(const Range& range, HashOf hashOf) {
    std::int32_t h = 1;
    for (const auto& element : range) h = combine(h, hashOf(element));
    return h;
}

} // namespace tresk::detail
