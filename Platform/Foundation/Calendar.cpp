/*
 * Counts whole calendar units between two dates by giving ICU both instants in milliseconds and
 * the zone's identifier. Years and days differ only in the field they ask for, and an ICU failure
 * becomes an empty result.
 */
#include "Platform/Foundation/Calendar.hpp"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>

namespace fnd {

namespace {
// The calendar's range, about 5.8 million years either side of 1970 (ICU's own bounds).
constexpr double calendarLimitMillis = 183882168921600000.0;
bool calendarCovers(double millis) { return std::isfinite(millis) && std::fabs(millis) <= calendarLimitMillis; }
} // namespace

Calendar Calendar::current() { return Calendar(TimeZone::current()); }

namespace {
std::optional<int> calendarFieldDifference(const TimeZone& zone, const Date& from, const Date& to, UCalendarDateFields field) {
    const double start = from.timeIntervalSince1970() * 1000.0;
    const double end = to.timeIntervalSince1970() * 1000.0;
    if (!calendarCovers(start) || !calendarCovers(end)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the newly created time zone.
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.identifier())), status);
    if (U_FAILURE(status)) return std::nullopt;
    calendar.setTime(start, status);
    // Only completed units count: noon to 11:00 the next day is 0 days. The call also moves the
    // calendar toward the end date, so each count uses a fresh one.
    const int32_t difference = calendar.fieldDifference(end, field, status);
    if (U_FAILURE(status)) return std::nullopt;
    return difference;
}
} // namespace

std::optional<int> Calendar::years(const Date& from, const Date& to) const {
    return calendarFieldDifference(timeZone_, from, to, UCAL_YEAR);
}

std::optional<int> Calendar::days(const Date& from, const Date& to) const {
    return calendarFieldDifference(timeZone_, from, to, UCAL_DATE);
}

} // namespace fnd
