/*
 * Reads two stored preferences leniently, since each may be held in its own kind or as text. A
 * missing value or another kind gives 0 or false, and nothing is written back.
 */
#include "Core/Helper/PushPreferences.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

namespace drovo {

std::int64_t iFSPushCounter(const fnd::UserDefaults& defaults) {
    auto value = defaults.object(pushCounterKey);
    if (!value) return 0;
    if (value->isInteger()) return *value->asInteger();
    // The text "12" reads as 12, while a text that does not parse, such as "abc", reads as 0.
    if (const auto* text = value->asString()) return parseDecimalInteger(*text).value_or(0);
    return 0;
}

std::int64_t iFSPushCounter() { return iFSPushCounter(fnd::UserDefaults::standard()); }

bool resetPreference(const fnd::UserDefaults& defaults) {
    auto value = defaults.object(resetPreferenceKey);
    if (!value) return false;
    if (value->isBool()) return *value->asBool();
    // The comparison is exact and case-sensitive: "yes" asks for a reset, "YES" or "true " does
    // not.
    if (const auto* text = value->asString()) return *text == "True" || *text == "true" || *text == "yes" || *text == "1";
    return false;
}

bool resetPreference() { return resetPreference(fnd::UserDefaults::standard()); }

} // namespace drovo
