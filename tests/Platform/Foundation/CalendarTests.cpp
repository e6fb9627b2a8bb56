/*
 * Counts whole years and whole days between two instants, as read on the wall clock of the
 * calendar's time zone. The tables give instants in seconds since 1970, so the same pair can be
 * run in Rome and in UTC with different results. Reversed instants give negative counts, and a
 * span too large to count gives no value.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Calendar.hpp"

using fnd::Calendar;
using fnd::Date;
using fnd::TimeZone;

TEST(Calendar, CountsWholeYearsOnTheWallClockOfItsZone) {
    struct Case {
        const char* name;
        const char* zone;
        double from; // seconds since 1970
        double to;
        int years;
    };
    // In the summer and winter time rows the later Rome clock reads 00:15 against 00:30, fifteen
    // minutes short of 25 years. In UTC the same instants read 22:30 and 23:15 on 28 October, so
    // the year is complete.
    const Case cases[] = {
        // 2000-06-14T22:00:00Z is midnight of the 15th in Rome.
        {"a second before the anniversary", "Europe/Rome", 961020000, 1749938400 - 1, 24},
        {"the anniversary", "Europe/Rome", 961020000, 1749938400, 25},
        // 00:30 summer time on 2000-10-29 in Rome; 00:15 winter time on 2025-10-29.
        {"summer time then, winter time now", "Europe/Rome", 972772200, 1761693300, 24},
        {"the same instants in UTC", "UTC", 972772200, 1761693300, 25},
        {"backwards", "Europe/Rome", 1749938400, 961020000, -25},
        {"the same instant", "Europe/Rome", 961020000, 961020000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar calendar(*TimeZone::named(c.zone));
        EXPECT_EQ(calendar.years(Date::fromTimeIntervalSince1970(c.from), Date::fromTimeIntervalSince1970(c.to)), c.years);
    }
    // An interval of 1e300 seconds must give no value instead of an overflowed number.
    EXPECT_EQ(Calendar(TimeZone::utc()).years(Date(), Date::fromTimeIntervalSinceReferenceDate(1e300)), std::nullopt);
}

TEST(Calendar, TheCurrentOneIsInTheDevicesZone) {
    auto rome = *TimeZone::named("Europe/Rome");
    TimeZone::setCurrent(rome);
    EXPECT_EQ(Calendar::current().timeZone(), rome);
    // The current zone is shared by the process, so the override is cleared before the test ends.
    TimeZone::setCurrent(std::nullopt);
    EXPECT_EQ(Calendar::current().timeZone(), TimeZone::current());
}

TEST(Calendar, CountsWholeDaysOnTheWallClockOfItsZone) {
    struct Case {
        const char* name;
        const char* zone;
        double from;
        double to;
        int days;
    };
    const double start = 1704067200; // 2024-01-01T00:00:00Z, 01:00 in Rome
    // 1711839600 is midnight in Rome on 2024-03-31, and 82800 seconds, or 23 hours, later it is
    // midnight on 1 April: one calendar day there, but less than a day in UTC.
    const Case cases[] = {
        {"an hour short of eight days", "UTC", start, start + 8 * 86400 - 3600, 7},
        {"eight days", "UTC", start, start + 8 * 86400, 8},
        // Rome moves to summer time on 2024-03-31: a day of 23 hours still counts as one.
        {"across the change to summer time", "Europe/Rome", 1711839600, 1711839600 + 82800, 1},
        {"the same instants in UTC", "UTC", 1711839600, 1711839600 + 82800, 0},
        {"from 1970", "UTC", 0, start, 19723},
        {"backwards", "UTC", start + 3 * 86400, start, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar calendar(*TimeZone::named(c.zone));
        EXPECT_EQ(calendar.days(Date::fromTimeIntervalSince1970(c.from), Date::fromTimeIntervalSince1970(c.to)), c.days);
    }
    EXPECT_EQ(Calendar(TimeZone::utc()).days(Date(), Date::fromTimeIntervalSinceReferenceDate(1e300)), std::nullopt);
}
