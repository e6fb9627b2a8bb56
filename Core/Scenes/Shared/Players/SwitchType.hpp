#pragma once
// The kind of a line-up's pre-declared switch: 1 none, 2 standard, 3 a
// formation change; any other number is none of them.
#include <cstdint>
#include <optional>

namespace drovo {

enum class SwitchType : std::int64_t { notPresent = 1, standard = 2, formationChange = 3 };

inline std::int64_t toRaw(SwitchType type) { return static_cast<std::int64_t>(type); }
inline std::optional<SwitchType> switchTypeFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 3) return std::nullopt;
    return static_cast<SwitchType>(raw);
}
inline bool fromRaw(std::int64_t raw, SwitchType& out) {
    auto type = switchTypeFromRaw(raw);
    if (type) out = *type;
    return type.has_value();
}

} // namespace drovo
