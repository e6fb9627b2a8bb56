#pragma once
// The state of a player's match that decides how his grades show; raw
// values 0 to 4.
#include <cstdint>
#include <optional>

namespace drovo {

enum class RatingViewState { deferred = 0, ended = 1, live = 2, notPlayed = 3, notStarted = 4 };

inline std::int64_t toRaw(RatingViewState state) { return static_cast<std::int64_t>(state); }
// None for any number outside 0 to 4.
inline std::optional<RatingViewState> ratingViewStateFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<RatingViewState>(raw);
}
inline bool fromRaw(std::int64_t raw, RatingViewState& out) {
    auto state = ratingViewStateFromRaw(raw);
    if (state) out = *state;
    return state.has_value();
}

} // namespace drovo
