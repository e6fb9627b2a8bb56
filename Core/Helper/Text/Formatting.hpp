#pragma once
// Shared formatting helpers: dates to text and back with fixed locale and
// time-zone rules, the digits of a text, a colour as a web colour. Each thread
// keeps the few date formatters it used last, so every helper is safe on any thread.
#include <optional>
#include <string>

#include "Core/Helper/Text/DateFormat.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace drovo {

// The date with the pattern in the zone, locale "en_US_POSIX" (English month names).
CORE_EXPORT std::string dateString(const fnd::Date& date, const std::string& pattern,
                                   const fnd::TimeZone& timeZone = fnd::TimeZone::utc());
// The date with one of the application's formats, in UTC: the same text in every device zone.
CORE_EXPORT std::string toUTCString(const fnd::Date& date, DateFormat format);
// The text read with the pattern in UTC, locale "en_US_POSIX"; none when it does not match.
CORE_EXPORT std::optional<fnd::Date> toDate(const std::string& text, const std::string& pattern);
// The same in the given zone.
CORE_EXPORT std::optional<fnd::Date> toDate(const std::string& text, const std::string& pattern, const fnd::TimeZone& timeZone);
// Reads the text with the first pattern (in `fromTimeZone`, the device's zone
// when none, locale "en_US_POSIX") and writes it with the second in
// `toTimeZone` and the device's locale; none for an empty or unmatched text.
CORE_EXPORT std::optional<std::string> convertDate(const std::string& text, const std::string& fromFormat,
                                                   const std::string& toFormat, const fnd::TimeZone& toTimeZone,
                                                   const std::optional<fnd::TimeZone>& fromTimeZone = std::nullopt);
// The whole years from the date to now on the device's calendar, in decimal
// (0 within the first year, 0 or negative for a date to come); empty when the
// calendar cannot count them.
CORE_EXPORT std::string ageText(const fnd::Date& date);
// Only the characters "0" to "9", in their order.
CORE_EXPORT std::string digitsOnly(const std::string& text);
// "#" and six lower-case hexadecimal digits; each component (0 to 1) times 255, fraction dropped.
CORE_EXPORT std::string colorHexString(double red, double green, double blue);
// A double as the platform prints one by default: the shortest text that
// reads back as the same value, with ".0" after a whole number ("446.0",
// "412.5", "1e+16", "inf", "nan").
CORE_EXPORT std::string doubleText(double value);

} // namespace drovo
