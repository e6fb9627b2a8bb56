#pragma once
// Which markets a list shows: the tabs of the markets list, 0 to 2 on the wire.
#include <cstdint>
#include <optional>

namespace drovo {

enum class MarketsListType { current = 0, scheduled = 1, expired = 2 };

inline std::int64_t toRaw(MarketsListType type) { return static_cast<std::int64_t>(type); }
inline std::optional<MarketsListType> marketsListTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<MarketsListType>(raw);
}

} // namespace drovo
