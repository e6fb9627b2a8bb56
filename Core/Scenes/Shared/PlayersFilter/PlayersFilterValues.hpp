#pragma once
// The values the players filters share: an inclusive integer range and the
// age that stands for any age.
#include <cstdint>
#include <functional>

namespace drovo {

// Inclusive integer bounds.
struct PlayersListFilterRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool operator==(const PlayersListFilterRange&) const = default;
};

// The age that stands for any age (the age slider's top).
inline constexpr std::int64_t playersListAnyAge = 24;

} // namespace drovo

template <>
struct std::hash<drovo::PlayersListFilterRange> {
    std::size_t operator()(const drovo::PlayersListFilterRange& r) const noexcept {
        std::size_t seed = std::hash<std::int64_t>{}(r.min);
        return seed ^ (std::hash<std::int64_t>{}(r.max) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }
};
