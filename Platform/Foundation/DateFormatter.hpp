#pragma once
// Dates to text and back with an ICU date pattern ("yyyy-MM-dd'T'HH:mm:ss"),
// a time zone and a locale. One formatter is used from one thread at a time.
#include <memory>
#include <optional>
#include <string>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Locale.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace fnd {

class FOUNDATION_EXPORT DateFormatter {
public:
    // The device's current zone and locale unless given.
    explicit DateFormatter(std::string pattern = {});
    DateFormatter(std::string pattern, TimeZone timeZone, Locale locale);
    ~DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    const std::string& dateFormat() const { return pattern_; }
    void setDateFormat(std::string pattern);
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone timeZone);
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);

    // The empty text when the pattern is not a valid pattern.
    std::string string(const Date& date) const;
    // The whole text must match the pattern; fields the pattern lacks take
    // their value from 2000-01-01 00:00:00 in the formatter's zone.
    std::optional<Date> date(const std::string& text) const;

private:
    struct Impl;
    Impl& impl() const;
    std::string pattern_;
    TimeZone timeZone_;
    Locale locale_;
    mutable std::unique_ptr<Impl> impl_;
};

} // namespace fnd
