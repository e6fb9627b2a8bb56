/*
 * Formats and parses dates through an ICU formatter that is built on first need from the pattern,
 * zone and locale, then kept. The setters and copy assignment drop the kept one, so the next
 * conversion rebuilds it through impl(). Even the const methods may fill this cache, and they do
 * so without a lock, which is why one instance must stay on one thread at a time.
 */
#include "Platform/Foundation/DateFormatter.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace fnd {

struct DateFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format; // null when the pattern is invalid
};

DateFormatter::DateFormatter(std::string pattern) : DateFormatter(std::move(pattern), TimeZone::current(), Locale::current()) {}

DateFormatter::DateFormatter(std::string pattern, TimeZone timeZone, Locale locale)
    : pattern_(std::move(pattern)), timeZone_(std::move(timeZone)), locale_(std::move(locale)) {}

DateFormatter::~DateFormatter() = default;
// The ICU formatter is uniquely owned, so a copy takes only the settings and builds its own on
// first use.
DateFormatter::DateFormatter(const DateFormatter& other)
    : pattern_(other.pattern_), timeZone_(other.timeZone_), locale_(other.locale_) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) {
        pattern_ = other.pattern_;
        timeZone_ = other.timeZone_;
        locale_ = other.locale_;
        impl_.reset();
    }
    return *this;
}
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

void DateFormatter::setDateFormat(std::string pattern) {
    pattern_ = std::move(pattern);
    impl_.reset();
}
void DateFormatter::setTimeZone(TimeZone timeZone) {
    timeZone_ = std::move(timeZone);
    impl_.reset();
}
void DateFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    impl_.reset();
}

DateFormatter::Impl& DateFormatter::impl() const {
    if (impl_) return *impl_;
    // Stored before the pattern is tried, so an invalid pattern is remembered as an Impl without a
    // format and is not compiled again until a setting changes.
    impl_ = std::make_unique<Impl>();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(locale_.identifier().c_str());
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern_), locale, status);
    if (U_FAILURE(status)) return *impl_;
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone_.identifier())));
    // With strict fields, February 30 is refused and does not roll over into March.
    format->setLenient(false);
    impl_->format = std::move(format);
    return *impl_;
}

std::string DateFormatter::string(const Date& date) const {
    auto& i = impl();
    if (!i.format) return {};
    icu::UnicodeString out;
    i.format->format(date.timeIntervalSince1970() * 1000.0, out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

std::optional<Date> DateFormatter::date(const std::string& text) const {
    auto& i = impl();
    if (!i.format || text.empty()) return std::nullopt;
    auto input = icu::UnicodeString::fromUTF8(text);
    // Parsing fills a clone, which keeps the formatter's zone and strictness but leaves its own
    // calendar untouched.
    std::unique_ptr<icu::Calendar> calendar(i.format->getCalendar()->clone());
    calendar->clear();
    // Supplies the fields the pattern lacks: "08:30" under "HH:mm" becomes 2000-01-01 08:30. The
    // clear before it also removes the milliseconds.
    calendar->set(2000, UCAL_JANUARY, 1, 0, 0, 0);
    icu::ParsePosition position(0);
    i.format->parse(input, *calendar, position);
    // Parsing may stop early without an error, so the end position is checked too: "2024-05-01x"
    // under "yyyy-MM-dd" stops at 10 of 11 characters and fails.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UDate millis = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date::fromTimeIntervalSince1970(millis / 1000.0);
}

} // namespace fnd
