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
        EXPECT_EQ(calendar.years(Date::fromTimeIntervalSince1970(c.from), Date::fromTimeIntervalSince1970(c.to)),
                  c.years);
    }
    EXPECT_EQ(Calendar(TimeZone::utc()).years(Date(), Date::fromTimeIntervalSinceReferenceDate(1e300)), std::nullopt);
}

TEST(Calendar, TheCurrentOneIsInTheDevicesZone) {
    auto rome = *TimeZone::named("Europe/Rome");
    TimeZone::setCurrent(rome);
    EXPECT_EQ(Calendar::current().timeZone(), rome);
    TimeZone::setCurrent(std::nullopt);
    EXPECT_EQ(Calendar::current().timeZone(), TimeZone::current());
}
