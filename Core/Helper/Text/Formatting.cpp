/*
 * Converts dates to text and back, and writes ages, digits, colours and doubles as text. The
 * functions that take a pattern or a format get their formatter from one small store per thread,
 * keyed by pattern, zone and locale, so they need no lock. Reading uses the POSIX locale, and so
 * does writing, except in convertDate, which writes in the device's locale. The other helpers
 * share no state of this file.
 */
#include "Core/Helper/Text/Formatting.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Platform/Foundation/Calendar.hpp"
#include "Platform/Foundation/DateFormatter.hpp"
#include "Platform/Foundation/Locale.hpp"

namespace drovo {

namespace {
// Building a formatter costs far more than using one (a list writes a date per
// row, the home converts the date of every article): each thread keeps the few
// it used last. The reference is valid until the thread's next lookup.
const fnd::DateFormatter& keptDateFormatter(const std::string& pattern, const fnd::TimeZone& timeZone,
                                            const fnd::Locale& locale) {
    struct Kept {
        std::string pattern;
        fnd::TimeZone timeZone;
        fnd::Locale locale;
        fnd::DateFormatter formatter;
    };
    thread_local std::vector<Kept> kept;
    for (const auto& entry : kept)
        if (entry.pattern == pattern && entry.timeZone == timeZone && entry.locale == locale) return entry.formatter;
    // At most eight entries: a ninth key drops the front one, the earliest added, since a hit does
    // not move an entry. Erasing and pushing both shift entries in memory, which is what ends the
    // life of references returned earlier.
    if (kept.size() >= 8) kept.erase(kept.begin());
    kept.push_back(Kept{pattern, timeZone, locale, fnd::DateFormatter(pattern, timeZone, locale)});
    return kept.back().formatter;
}
} // namespace

std::string dateString(const fnd::Date& date, const std::string& pattern, const fnd::TimeZone& timeZone) {
    return keptDateFormatter(pattern, timeZone, fnd::Locale::posix()).string(date);
}

std::string toUTCString(const fnd::Date& date, DateFormat format) {
    auto utc = fnd::TimeZone::named("UTC");
    return dateString(date, dateFormatPattern(format), utc ? *utc : fnd::TimeZone::utc());
}

std::optional<fnd::Date> toDate(const std::string& text, const std::string& pattern) {
    auto utc = fnd::TimeZone::named("UTC");
    return toDate(text, pattern, utc ? *utc : fnd::TimeZone::current());
}

std::optional<fnd::Date> toDate(const std::string& text, const std::string& pattern, const fnd::TimeZone& timeZone) {
    return keptDateFormatter(pattern, timeZone, fnd::Locale::posix()).date(text);
}

std::optional<std::string> convertDate(const std::string& text, const std::string& fromFormat, const std::string& toFormat,
                                       const fnd::TimeZone& toTimeZone, const std::optional<fnd::TimeZone>& fromTimeZone) {
    if (text.empty()) return std::nullopt;
    // The parse ends within this statement, so the first formatter is no longer in use when the
    // second lookup below may shift the store.
    auto date =
        keptDateFormatter(fromFormat, fromTimeZone ? *fromTimeZone : fnd::TimeZone::current(), fnd::Locale::posix()).date(text);
    if (!date) return std::nullopt;
    return keptDateFormatter(toFormat, toTimeZone, fnd::Locale::current()).string(*date);
}

std::string ageText(const fnd::Date& date) {
    auto years = fnd::Calendar::current().years(date, fnd::Date::now());
    return years ? std::to_string(*years) : std::string();
}

std::string digitsOnly(const std::string& text) {
    std::string out;
    // Works on bytes: those of a multi-byte UTF-8 character are all 0x80 or above, so none is
    // taken for a digit.
    for (char c : text) {
        if (c >= '0' && c <= '9') out += c;
    }
    return out;
}

std::string colorHexString(double red, double green, double blue) {
    auto component = [](double v) {
        // The cast drops the fraction before the clamp: 0.5 gives 127, while 1.5 gives 382 and
        // then 255.
        long n = static_cast<long>(v * 255);
        return n < 0 ? 0L : (n > 255 ? 255L : n);
    };
    // Packs red, green and blue into one number: 1, 0.5, 0 gives 255 * 65536 + 127 * 256 =
    // 16744192, written "#ff7f00". The zero padding keeps six digits when red is small, as in
    // "#0000ff".
    long rgb = component(red) * 65536 + component(green) * 256 + component(blue);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%06lx", rgb);
    return buffer;
}

std::string doubleText(double value) {
    // Both special values leave early, since the last step would turn "inf" into "inf.0".
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // With no format given, to_chars picks the shorter of fixed and exponent notation, at most 24
    // characters for a double, so the buffer suffices. The decimal mark is a point in every
    // locale.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

} // namespace drovo
