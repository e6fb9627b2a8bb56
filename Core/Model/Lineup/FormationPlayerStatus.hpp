#pragma once
// A line-up player's availability; on the wire its case number 0 to 4. Any
// other number is no status (decoding fails).
#include <cstdint>
#include <optional>

namespace drovo {

enum class FormationPlayerStatus { noInfo = 0, isPlaying = 1, injured = 2, banned = 3, notCalled = 4 };

inline std::int64_t toRaw(FormationPlayerStatus status) { return static_cast<std::int64_t>(status); }
inline std::optional<FormationPlayerStatus> formationPlayerStatusFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<FormationPlayerStatus>(raw);
}
inline bool fromRaw(std::int64_t raw, FormationPlayerStatus& out) {
    auto status = formationPlayerStatusFromRaw(raw);
    if (status) out = *status;
    return status.has_value();
}

} // namespace drovo
