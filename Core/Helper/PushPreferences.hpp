#pragma once
// The two user defaults of push handling that other code may have written in
// another form: the icon badge counter and the request to reset the session.
#include <cstdint>

#include "CoreExport.hpp"

namespace fnd {
class UserDefaults;
}

namespace drovo {

inline constexpr const char* pushCounterKey = "iFSPushCounter";
inline constexpr const char* resetPreferenceKey = "reset_preference";

// An integer as stored; a text read as a whole decimal number with an
// optional sign; 0 when absent, unreadable, out of range or of another kind.
CORE_EXPORT std::int64_t iFSPushCounter(const fnd::UserDefaults& defaults);
CORE_EXPORT std::int64_t iFSPushCounter();
// A flag as stored; a text is true only when it is "True", "true", "yes" or
// "1"; false when absent or of another kind.
CORE_EXPORT bool resetPreference(const fnd::UserDefaults& defaults);
CORE_EXPORT bool resetPreference();

} // namespace drovo
