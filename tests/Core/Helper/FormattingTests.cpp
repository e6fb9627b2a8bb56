/*
 * Checks the helpers that turn digits, colours and dates into text, and the lookups that read
 * settings from the main bundle. Zone, locale and main bundle are shared by the whole process, so
 * a test that changes them has to put them back: the date tests leave that to their fixture, the
 * bundle tests do it in their last line. Dates are compared with one fixed instant, whose expected
 * texts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Helper/InfoPlist.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/Locale.hpp"

using namespace drovo;

namespace {
// Sets the device's zone and locale for one test and restores them after.
class DeviceSettings : public ::testing::Test {
protected:
    // Runs after a failed assertion too. It sets fixed values, no zone override and the Italian
    // locale, not the ones found before the test.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        fnd::Locale::setCurrent(fnd::Locale::italian());
    }
};
class FormattingTest : public DeviceSettings {};

// 2024-03-05 14:07:09 UTC
const fnd::Date sample = fnd::Date::fromTimeIntervalSince1970(1709647629);
} // namespace

TEST(DigitsOnly, KeepsOnlyDigitsInOrder) {
    // The last input is split before the 7 because a hexadecimal escape takes in all the
    // hexadecimal digits that follow it; joined, the 7 would become part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789", "0123456789"},
        {"+39 333-123 45 67", "393331234567"},
        {"", ""},
        {"abc", ""},
        {"\xD9\xA3"
         "7",
         "7"}, // other scripts' digits are not "0" to "9"
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(digitsOnly(in), out) << in;
}

TEST(ColorHex, ComponentsTimes255FractionDropped) {
    struct Case {
        double r, g, b;
        const char* hex;
    };
    // 0.5 × 255 is 127.5 and gives 7f, where rounding would give 80; 0.0039 × 255 is 0.9945 and
    // gives 00, not 01.
    const Case cases[] = {
        {1, 0, 0, "#ff0000"}, {0, 0, 0, "#000000"}, {1, 1, 1, "#ffffff"}, {0.5, 0.5, 0.5, "#7f7f7f"}, {0, 0.0039, 1, "#0000ff"},
    };
    for (const auto& c : cases) EXPECT_EQ(colorHexString(c.r, c.g, c.b), c.hex);
}

TEST(DateFormatTable, PatternsInOrder) {
    EXPECT_STREQ(dateFormatPattern(DateFormat::serverDateTime), "yyyy-MM-dd'T'HH:mm:ss");
    // Formats are reached by number here to pin their positions: one inserted in the middle would
    // shift the patterns after it and fail these lines.
    EXPECT_STREQ(dateFormatPattern(static_cast<DateFormat>(14)), "yyyyMMddHHmm");
    EXPECT_STREQ(dateFormatPattern(static_cast<DateFormat>(15)), "yyyyMMddHHmmss");
    EXPECT_STREQ(dateFormatPattern(static_cast<DateFormat>(19)), "EEE");
    EXPECT_STREQ(dateFormatPattern(static_cast<DateFormat>(20)), "dd/MM/yy");
}

TEST_F(FormattingTest, UTCStringIsTheSameInEveryZone) {
    // The instant is 06:07 in Los Angeles and 23:07 in Tokyo, so a formatter that used the
    // device's zone would show another hour.
    for (const char* zone : {"Europe/Rome", "America/Los_Angeles", "Asia/Tokyo"}) {
        fnd::TimeZone::setCurrent(fnd::TimeZone::named(zone));
        EXPECT_EQ(toUTCString(sample, DateFormat::compactSeconds), "20240305140709") << zone;
        EXPECT_EQ(toUTCString(sample, DateFormat::serverDateTime), "2024-03-05T14:07:09") << zone;
        EXPECT_EQ(toUTCString(sample, DateFormat::dayMonthYearTime), "05 Mar 2024 - 14:07") << zone;
    }
    EXPECT_EQ(dateString(sample, "HH:mm", *fnd::TimeZone::named("Europe/Rome")), "15:07");
}

TEST_F(FormattingTest, ToDateReadsUTCAndRejectsMismatches) {
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Asia/Tokyo"));
    // With the device in Tokyo, reading the text as local time would give an instant nine hours
    // too early.
    EXPECT_EQ(toDate("20240305140709", "yyyyMMddHHmmss"), sample);
    EXPECT_EQ(toDate("2024-03-05", "yyyyMMddHHmmss"), std::nullopt);
    EXPECT_EQ(toDate("", "yyyyMMddHHmmss"), std::nullopt);
}

TEST_F(FormattingTest, ConvertDateReadsPosixAndWritesInTheDeviceLanguage) {
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("UTC"));
    auto rome = *fnd::TimeZone::named("Europe/Rome");
    EXPECT_EQ(convertDate("", "yyyy-MM-dd", "dd MMM", rome), std::nullopt);
    EXPECT_EQ(convertDate("garbage", "yyyy-MM-dd'T'HH:mm:ss", "dd MMM", rome), std::nullopt);
    fnd::Locale::setCurrent(fnd::Locale::italian());
    // No source zone is passed, so the text is read in the device's zone, UTC here. 23:30 UTC is
    // 00:30 in Rome, which also moves the date to the 6th.
    EXPECT_EQ(convertDate("2024-03-05T23:30:00", "yyyy-MM-dd'T'HH:mm:ss", "dd MMMM HH:mm", rome), "06 marzo 00:30");
    fnd::Locale::setCurrent(fnd::Locale("en_US"));
    // Here the source zone is given. Midnight UTC is 01:00 in Rome, so the day stays the 5th.
    EXPECT_EQ(convertDate("05 Mar 2024", "dd MMM yyyy", "dd MMMM", rome, fnd::TimeZone::utc()), "05 March");
}

// The formatters kept between calls follow the device: the same patterns read
// in the zone and written in the language current at each call, and more
// patterns than the thread keeps leave the answers as they were.
TEST_F(FormattingTest, ConvertDateFollowsTheDeviceBetweenCalls) {
    auto rome = *fnd::TimeZone::named("Europe/Rome");
    const std::string from = "yyyy-MM-dd'T'HH:mm:ss";
    // Each row changes either the zone or the language of the row before, and the last returns to
    // the first, so a kept formatter that missed one of the two would give a neighbour's text. In
    // Tokyo 23:30 is 14:30 UTC, hence 15:30 in Rome.
    struct Case {
        const char* zone;
        const char* language;
        const char* text;
    } cases[] = {{"UTC", "it_IT", "06 marzo 00:30"},
                 {"Asia/Tokyo", "it_IT", "05 marzo 15:30"},
                 {"Asia/Tokyo", "en_US", "05 March 15:30"},
                 {"UTC", "en_US", "06 March 00:30"},
                 {"UTC", "it_IT", "06 marzo 00:30"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.zone) + " " + c.language);
            fnd::TimeZone::setCurrent(fnd::TimeZone::named(c.zone));
            fnd::Locale::setCurrent(fnd::Locale(c.language));
            EXPECT_EQ(convertDate("2024-03-05T23:30:00", from, "dd MMMM HH:mm", rome), c.text);
            // Other patterns in between push the first ones out of the thread's few.
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(convertDate("2024-03-05", "yyyy-MM-dd", "yyyy" + std::string(i % 3, ' ') + "|" + std::to_string(i),
                                      rome, fnd::TimeZone::utc()),
                          "2024" + std::string(i % 3, ' ') + "|" + std::to_string(i));
        }
}

TEST(InfoPlist, TextValuesOnlyAndKeysOfTheFile) {
    auto previous = *fnd::Bundle::main();
    auto loaded = fnd::Bundle::fromJSON(R"({"BASE_HOST":"https://api.example.it/","SENDBIRD_APP_ID":"APP-1",
                                           "AMAZON_APP_KEY":12345,"CFBundleShortVersionString":"5.10.0","CFBundleVersion":42})");
    // Asserted before the main bundle is replaced: a fatal failure returns at once and would skip
    // the restoring line at the end.
    ASSERT_TRUE(loaded);
    fnd::Bundle::setMain(loaded.value());
    EXPECT_EQ(infoPlistString("BASE_HOST"), "https://api.example.it/");
    // The value is the number 12345, and a number is not turned into text. The build number below
    // is absent for the same reason.
    EXPECT_EQ(infoPlistString("AMAZON_APP_KEY"), std::nullopt);
    EXPECT_EQ(infoPlistString("MISSING"), std::nullopt);
    EXPECT_EQ(ApplicationKeys::sendbirdAppID(), "APP-1");
    EXPECT_EQ(ApplicationKeys::appVersion(), "5.10.0");
    EXPECT_EQ(ApplicationKeys::buildNumber(), std::nullopt);
    fnd::Bundle::setMain(previous);
}

TEST(ApplicationKeys, ApiKeyIsReadOncePerProcess) {
    auto previous = *fnd::Bundle::main();
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", "first"}}));
    // Compared with what this call returns, not with "first", because an earlier call in the
    // process may already have fixed the key.
    const std::string first = ApplicationKeys::apiKey();
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"API_KEY", "second"}}));
    EXPECT_EQ(ApplicationKeys::apiKey(), first);
    fnd::Bundle::setMain(previous);
}
