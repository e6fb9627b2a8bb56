/*
 * Formats and parses dates by pattern, time zone and locale, and looks up zones with their
 * offsets. Most expected instants are built by the local utc() helper, which itself parses through
 * DateFormatter, so a broken parser shows up in nearly all of these tests. Rome's 2026 changes to
 * and from summer time are the main edge cases. Text that does not match the whole pattern gives
 * no date.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/DateFormatter.hpp"

using fnd::Date;
using fnd::DateFormatter;
using fnd::Locale;
using fnd::TimeZone;

namespace {
// Builds an instant from UTC fields by printing them and parsing the text. The fields must form a
// real date, because the result is dereferenced unchecked.
Date utc(int y, int mo, int d, int h, int mi, int s = 0) {
    DateFormatter f("yyyy-MM-dd HH:mm:ss", TimeZone::utc(), Locale::posix());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return *f.date(buf);
}
} // namespace

TEST(TimeZone, KnowsZonesByIdentifierAndTheirOffsets) {
    auto rome = TimeZone::named("Europe/Rome");
    ASSERT_TRUE(rome);
    EXPECT_EQ(rome->identifier(), "Europe/Rome");
    EXPECT_FALSE(TimeZone::named("Europe/Atlantis"));
    EXPECT_FALSE(TimeZone::named(""));
    EXPECT_EQ(TimeZone::utc().secondsFromGMT(Date()), 0);
    // Rome is one hour ahead in January and two in July, so the offset depends on the instant
    // asked about and not on the zone alone.
    EXPECT_EQ(rome->secondsFromGMT(utc(2026, 1, 15, 12, 0)), 3600);
    EXPECT_EQ(rome->secondsFromGMT(utc(2026, 7, 15, 12, 0)), 7200);
    EXPECT_TRUE(rome->isDaylightSavingTime(utc(2026, 7, 15, 12, 0)));
    EXPECT_FALSE(rome->isDaylightSavingTime(utc(2026, 1, 15, 12, 0)));

    TimeZone::setCurrent(*rome);
    EXPECT_EQ(TimeZone::current(), *rome);
    // Clears the override; the current zone must still have an identifier after that.
    TimeZone::setCurrent(std::nullopt);
    EXPECT_FALSE(TimeZone::current().identifier().empty());
}

TEST(DateFormatter, FormatsAndParsesInRomeAcrossDaylightSavingChanges) {
    auto rome = *TimeZone::named("Europe/Rome");
    DateFormatter f("yyyy-MM-dd'T'HH:mm:ssZ", rome, Locale::posix());
    struct Case {
        Date instant;
        const char* text;
    };
    // In the two autumn rows the clock reads 02:30 both times and the offset alone separates them,
    // so parsing has to honour the offset to get back the right instant.
    const Case cases[] = {
        // Spring forward: 01:59:59 UTC is 02:59:59 CET, one second later 03:00 CEST.
        {utc(2026, 3, 29, 0, 30), "2026-03-29T01:30:00+0100"},
        {utc(2026, 3, 29, 1, 30), "2026-03-29T03:30:00+0200"},
        // Fall back: 01:00 UTC is 02:00 CET again after 02:59:59 CEST.
        {utc(2026, 10, 25, 0, 30), "2026-10-25T02:30:00+0200"},
        {utc(2026, 10, 25, 1, 30), "2026-10-25T02:30:00+0100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.string(c.instant), c.text);
        auto back = f.date(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.instant) << c.text;
    }
    // Without an offset in the text, the zone decides: 03:30 on the spring day is CEST.
    DateFormatter local("yyyy-MM-dd HH:mm", rome, Locale::posix());
    EXPECT_EQ(local.date("2026-03-29 03:30"), utc(2026, 3, 29, 1, 30));
    // This is before the change on the same day, so Rome is one hour ahead and the instant falls
    // on the previous day in UTC.
    EXPECT_EQ(local.date("2026-03-29 00:30"), utc(2026, 3, 28, 23, 30));
    EXPECT_EQ(local.string(utc(2026, 3, 29, 1, 30)), "2026-03-29 03:30");
    // The same instant in UTC.
    local.setTimeZone(TimeZone::utc());
    EXPECT_EQ(local.string(utc(2026, 3, 29, 1, 30)), "2026-03-29 01:30");
}

TEST(DateFormatter, ItalianAndPosixNames) {
    auto rome = *TimeZone::named("Europe/Rome");
    auto instant = utc(2026, 3, 29, 10, 0); // a Sunday
    DateFormatter italian("EEEE d MMMM yyyy", rome, Locale::italian());
    EXPECT_EQ(italian.string(instant), "domenica 29 marzo 2026");
    // Without time fields the text means midnight in Rome, still in winter time that day, which is
    // 23:00 UTC on the 28th.
    EXPECT_EQ(italian.date("domenica 29 marzo 2026"), utc(2026, 3, 28, 23, 0));
    DateFormatter shortItalian("dd MMM - HH:mm", rome, Locale::italian());
    // 10:00 UTC comes after the morning's change to summer time, so the Rome clock shows 12:00.
    EXPECT_EQ(shortItalian.string(instant), "29 mar - 12:00");
    DateFormatter posix("EEE dd MMM - HH:mm", rome, Locale::posix());
    EXPECT_EQ(posix.string(instant), "Sun 29 Mar - 12:00");
}

TEST(DateFormatter, MachinePatternsAndDefaults) {
    DateFormatter f("yyyyMMddHHmm", TimeZone::utc(), Locale::posix());
    EXPECT_EQ(f.string(utc(2026, 3, 29, 1, 5)), "202603290105");
    // No separators stand between the fields, so the parser has to split the digits by the widths
    // in the pattern.
    EXPECT_EQ(f.date("202603290105"), utc(2026, 3, 29, 1, 5));
    f.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSS");
    // Four S letters print four fraction digits, so a quarter of a second becomes 2500.
    EXPECT_EQ(f.string(utc(2026, 3, 29, 1, 5) + 0.25), "2026-03-29T01:05:00.2500");
    // Fields the pattern does not hold come from 2000-01-01.
    f.setDateFormat("HH:mm");
    EXPECT_EQ(f.date("10:30"), utc(2000, 1, 1, 10, 30));
}

TEST(DateFormatter, BadInputGivesNoDate) {
    DateFormatter f("yyyy-MM-dd", TimeZone::utc(), Locale::posix());
    // Parsing is strict: 30 February is refused instead of rolling into March, and extra text
    // before or after the date is an error too.
    for (auto text : {"", "2026-13-01", "2026-02-30", "2026-03-29x", "x2026-03-29", "20260329", "\xff\xfe", "2026-03-29 10:00"})
        EXPECT_FALSE(f.date(text)) << text;
    // Odd patterns are read as ICU reads them: quotes enclose literal text.
    DateFormatter quoted("yyyy'' 'at' HH", TimeZone::utc(), Locale::posix());
    // The doubled quote gives one apostrophe and 'at' is copied as it stands. Date() is the start
    // of 2001 in UTC, hence the year and the hour 00.
    EXPECT_EQ(quoted.string(Date()), "2001' at 00");
    EXPECT_EQ(quoted.date("2001' at 00"), Date());
    EXPECT_FALSE(quoted.date("2001 at 00"));
    DateFormatter copy = f;
    // The copy keeps the pattern, zone and locale it was made with and parses like its source.
    EXPECT_EQ(copy.date("2026-03-29"), f.date("2026-03-29"));
}
