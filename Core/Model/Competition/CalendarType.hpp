#pragma once
// The calendar kind of a competition, by the server's code.
#include <cstdint>
#include <optional>

namespace drovo {

enum class CalendarType { italian = 1, mirror = 2, asymmetrical = 3 };

inline std::int64_t toRaw(CalendarType t) { return static_cast<std::int64_t>(t); }
// None outside 1...3.
inline std::optional<CalendarType> calendarTypeFromRaw(std::int64_t raw) {
    if (raw < 1 || raw > 3) return std::nullopt;
    return static_cast<CalendarType>(raw);
}

} // namespace drovo
