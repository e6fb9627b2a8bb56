/*
 * Keeps one process-wide locale, created as Italian on first use. Reading copies it under the same
 * mutex that guards replacement, so callers hold a value that later changes don't touch.
 */
#include "Platform/Foundation/Locale.hpp"

#include <mutex>

namespace fnd {

namespace locale_detail {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
Locale& currentLocale() {
    static Locale locale = Locale::italian();
    return locale;
}
} // namespace locale_detail

Locale Locale::current() {
    using namespace locale_detail;
    std::lock_guard lock(currentMutex());
    return currentLocale();
}

void Locale::setCurrent(const Locale& locale) {
    using namespace locale_detail;
    std::lock_guard lock(currentMutex());
    currentLocale() = locale;
}

} // namespace fnd
