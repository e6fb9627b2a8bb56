#include "Platform/Foundation/Locale.hpp"

#include <mutex>

namespace fnd {

namespace {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
Locale& currentLocale() {
    static Locale locale = Locale::italian();
    return locale;
}
} // namespace

Locale Locale::current() {
    std::lock_guard lock(currentMutex());
    return currentLocale();
}

void Locale::setCurrent(const Locale& locale) {
    std::lock_guard lock(currentMutex());
    currentLocale() = locale;
}

} // namespace fnd
