#pragma once
#include <cstdint>
#include <optional>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Which markets a list shows: the tabs of the markets list, 0 to 2 on the wire.
enum class MarketsListType { current = 0, scheduled = 1, expired = 2 };

inline std::int64_t toRaw(MarketsListType type) { return static_cast<std::int64_t>(type); }
inline std::optional<MarketsListType> marketsListTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<MarketsListType>(raw);
}

} // namespace drovo
