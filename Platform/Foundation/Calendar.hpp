#pragma once
// A Gregorian calendar in a time zone (the device's by default). It counts
// calendar units between two dates as the wall clock of its zone reads them,
// so a birthday comes at local midnight, summer time or not.
#include <optional>
#include <utility>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/TimeZone.hpp"

namespace fnd {

class FOUNDATION_EXPORT Calendar {
public:
    // The device's calendar: Gregorian, in the device's current zone.
    static Calendar current();
    explicit Calendar(TimeZone timeZone) : timeZone_(std::move(timeZone)) {}

    const TimeZone& timeZone() const { return timeZone_; }

    // Whole years from `from` to `to`, negative when `to` comes first; none
    // when the calendar cannot count them (dates out of its range).
    std::optional<int> years(const Date& from, const Date& to) const;
    // Whole days from `from` to `to` on the wall clock of the zone (a day
    // ends at the same local time of day, whatever summer time does between).
    std::optional<int> days(const Date& from, const Date& to) const;

private:
    TimeZone timeZone_;
};

} // namespace fnd
