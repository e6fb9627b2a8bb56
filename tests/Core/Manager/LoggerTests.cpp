/*
 * Exercises the static Logger calls and the shared analytics manager against recording services,
 * checking what reaches the crash reporter and the analytics service. The inherited fixture
 * provides `crash` and `analytics`; a test makes its calls and then reads back lines, errors,
 * custom values or events in the order they arrived. Two rules run through the cases: a log line
 * starts with a tag in brackets, and credentials are replaced by the mask text before anything is
 * recorded. Names and parameters of analytics events are checked both through Logger and directly
 * on the manager, which treat names differently.
 */
#include <gtest/gtest.h>

#include "Core/Helper/Text/CredentialMask.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "support/RecordingServices.hpp"

using drovo::CredentialMask;
using drovo::FirebaseAnalyticsManager;
using drovo::Logger;

namespace {
class LoggerTest : public drovo::test::RecordingServices {};
} // namespace

// The directory is cut off first, then everything from the first dot, so
// "/a/b/Model.generated.cpp" gives "Model" and not "Model.generated". An empty file name is
// accepted and gives the line "[] hello".
TEST_F(LoggerTest, TagIsTheFileNameUpToItsFirstDot) {
    struct Case {
        const char* file;
        const char* tag;
    };
    const Case cases[] = {
        {"/src/drovo/Core/Manager/RealmManager.cpp", "RealmManager"},
        {"Core/Manager/AdvertisingManager.swift", "AdvertisingManager"},
        {"/a/b/Model.generated.cpp", "Model"},
        {"NoDirectory.cpp", "NoDirectory"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Without this the lines of earlier cases would pile up, and both the size check and index
        // 0 would refer to the wrong case.
        crash->clear();
        Logger::log("hello", c.file);
        ASSERT_EQ(crash->lines().size(), 1u) << c.file;
        EXPECT_EQ(crash->lines()[0], std::string("[") + c.tag + "] hello") << c.file;
    }
}

TEST_F(LoggerTest, CallSiteGivesTheCallersFileAndAnExplicitTagWins) {
    // No file is passed, yet the tag is this file's name, so renaming this file changes the
    // expected line below.
    Logger::log("from here");
    Logger::log("tagged", "/x/Whatever.cpp", "Custom");
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(crash->lines(), (std::vector<std::string>{"[LoggerTests] from here", "[Custom] tagged"}));
}

TEST_F(LoggerTest, ExcludedTagDropsLinesButErrorsAreStillRecorded) {
    Logger::setExcludedTags({"RealmManager"});
    Logger::log("dropped", "/src/Core/Persistence/RealmManager.cpp");
    EXPECT_TRUE(crash->lines().empty());

    fnd::Error error("odb", 10, {{fnd::Error::localizedDescriptionKey, "disk full"}});
    // The line is tagged "Logger" rather than with the calling file, so excluding "RealmManager"
    // has no effect on it.
    Logger::logError(error);
    ASSERT_EQ(crash->lines().size(), 1u);
    EXPECT_EQ(crash->lines()[0], "[Logger] Error Domain=odb Code=10 \"disk full\" UserInfo={NSLocalizedDescription=disk full}");
    ASSERT_EQ(crash->errors().size(), 1u);
    EXPECT_EQ(crash->errors()[0], error);
}

TEST_F(LoggerTest, LogErrorMergesGivenEntriesIntoACopy) {
    fnd::Error error("Server Error", 199, {{"own", "kept"}, {"URL", "old"}});

    // An empty object adds nothing: the recorded error still equals the original.
    Logger::logError(error, fnd::Value::Object{});
    ASSERT_EQ(crash->errors().size(), 1u);
    EXPECT_EQ(crash->errors()[0], error);

    // A given entry wins over one with the same key: "URL" changes from "old" to the new address,
    // "own" stays and "extra" is added.
    Logger::logError(error, fnd::Value::Object{{"URL", "https://h/x"}, {"extra", 1}});
    ASSERT_EQ(crash->errors().size(), 2u);
    const auto recorded = crash->errors()[1];
    EXPECT_EQ(recorded.domain(), "Server Error");
    EXPECT_EQ(recorded.code(), 199);
    EXPECT_EQ(recorded.userInfo(), (fnd::Value::Object{{"own", "kept"}, {"URL", "https://h/x"}, {"extra", 1}}));
    // The entries reach the report only; the line carries the error's own description.
    EXPECT_EQ(crash->lines()[1], "[Logger] Error Domain=Server Error Code=199 \"(null)\" UserInfo={URL=old, own=kept}");
}

// Credentials are hidden at several depths: in a URL's query, in a nested object, and in JSON that
// is itself held as a string.
TEST_F(LoggerTest, LoggedFailureShowsCredentialsMasked) {
    fnd::Error error("NSURLErrorDomain", -1001, {{fnd::Error::localizedDescriptionKey, "timed out"}});
    fnd::Value::Object report{
        {"URL", "https://api.example.it/v1_utente/cambiaPassword?oldPassword=old1&newPassword=new2&lang=it"},
        {"Headers", fnd::Value::Object{{"app_key", "APP-SECRET"},
                                       {"user_token", "U-SECRET"},
                                       {"lega_token", "L-SECRET"},
                                       {"Authorization", "Bearer JWT-SECRET"},
                                       {"Content-Type", "application/json"},
                                       {"state", "1700000000"}}},
        {"httpBody", R"({"username":"mario","password":"P-SECRET","nested":{"token":"T-SECRET"}})"},
        {"Data", R"({"data":{"utente":{"utente_token":"R-SECRET","sendbirdToken":"S-SECRET","code":"E1"}}})"},
        {"LocalizedDescription", "timed out"},
    };
    Logger::logError(error, report);
    ASSERT_EQ(crash->errors().size(), 1u);
    const auto info = crash->errors()[0].userInfo();
    // One dump of the whole object lets a plain text search reach nested values too.
    std::string everything = fnd::Value(info).dump();
    // The URL's values are "old1" and "new2" because the parameter names oldPassword and
    // newPassword stay readable; searching for "old" or "new" would match those names.
    for (const char* secret :
         {"APP-SECRET", "U-SECRET", "L-SECRET", "JWT-SECRET", "P-SECRET", "T-SECRET", "R-SECRET", "S-SECRET", "old1", "new2"}) {
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in " << everything;
    }
    const auto headers = *info.at("Headers").asObject();
    EXPECT_EQ(headers.at("app_key"), fnd::Value(CredentialMask::maskText));
    EXPECT_EQ(headers.at("Authorization"), fnd::Value(CredentialMask::maskText));
    EXPECT_EQ(headers.at("Content-Type"), fnd::Value("application/json"));
    EXPECT_EQ(headers.at("state"), fnd::Value("1700000000"));
    // Just the two password values are replaced; parameter names, their order and the harmless
    // "lang" survive.
    EXPECT_EQ(info.at("URL"), fnd::Value(std::string("https://api.example.it/v1_utente/cambiaPassword?oldPassword=") +
                                         CredentialMask::maskText + "&newPassword=" + CredentialMask::maskText + "&lang=it"));
    // Names and other content stay; a reply's "code" is not a credential.
    EXPECT_NE(everything.find("mario"), std::string::npos);
    EXPECT_NE(everything.find("E1"), std::string::npos);
}

// Here the credentials sit in the error itself, not in merged entries, so the printed description
// has to be masked as well as the recorded copy. The second one is found inside a URL stored under
// a key that does not name a credential.
TEST_F(LoggerTest, ErrorsOwnUserInfoIsMaskedInTheLineAndTheReport) {
    fnd::Error error("x", 1, {{"user_token", "U-SECRET"}, {"NSErrorFailingURLStringKey", "https://h/p?token=T-SECRET"}});
    Logger::logError(error);
    ASSERT_EQ(crash->lines().size(), 1u);
    EXPECT_EQ(crash->lines()[0].find("SECRET"), std::string::npos) << crash->lines()[0];
    EXPECT_EQ(fnd::Value(crash->errors()[0].userInfo()).dump().find("SECRET"), std::string::npos);
}

TEST_F(LoggerTest, CrashReportAttributes) {
    Logger::setUserIdentifier("4711");
    // The number is stored as a number, not as text, while the line prints it as 4711. A key such
    // as "sendbird_token" has its value masked in both places.
    Logger::setCustomValue(fnd::Value(4711), "user-id");
    Logger::setCustomValue(fnd::Value("abc"), "sendbird_token");
    Logger::setFirebaseToken("FCM-SECRET-TOKEN");
    EXPECT_EQ(crash->userIdentifier(), "4711");
    auto values = crash->customValues();
    EXPECT_EQ(values.at("user-id"), fnd::Value(4711));
    EXPECT_EQ(values.at("sendbird_token"), fnd::Value(CredentialMask::maskText));
    EXPECT_EQ(values.at("firebase_token"), fnd::Value(CredentialMask::maskText));
    EXPECT_EQ(crash->lines(), (std::vector<std::string>{
                                  "[Logger] Current User Identifier: 4711",
                                  "[Logger] Setted user-id: 4711",
                                  std::string("[Logger] Setted sendbird_token: ") + CredentialMask::maskText,
                                  std::string("[Logger] Firebase Messaging Token: ") + CredentialMask::maskText,
                              }));
}

// Logger passes an event name on with its blanks. A screen becomes the event "screen_" plus its
// name without parameters, and a missing name sends nothing, hence two events from three calls.
TEST_F(LoggerTest, LoggerEventsAndScreens) {
    Logger::logEvent("event with blanks", fnd::Value::Object{{"a", 1}});
    Logger::logScreen(std::nullopt);
    Logger::logScreen(std::string("dashboard"));
    using Event = services::RecordingAnalytics::Event;
    EXPECT_EQ(analytics->events(),
              (std::vector<Event>{{"event with blanks", fnd::Value::Object{{"a", 1}}}, {"screen_dashboard", std::nullopt}}));
}

// Unlike Logger's events, names sent through the manager get underscores for blanks and are cut to
// 39 characters.
TEST_F(LoggerTest, AnalyticsNamesAreNormalised) {
    auto& manager = FirebaseAnalyticsManager::shared();
    std::string longName(45, 'x');
    manager.logEvent("event sponsor progress");
    manager.logEvent(longName, fnd::Value::Object{{"k", "v"}, {"token", "T-SECRET"}});
    // The name has 41 characters in 42 bytes. The cut counts characters, so 40 bytes remain; a cut
    // at 39 bytes would split the last character in half.
    manager.logEvent(std::string(38, 'a') + "\xC3\xA8" + "zz"); // the 39th character is two bytes
    ASSERT_EQ(analytics->events().size(), 3u);
    EXPECT_EQ(analytics->events()[0].name, "event_sponsor_progress");
    EXPECT_EQ(analytics->events()[1].name, std::string(39, 'x'));
    EXPECT_EQ(analytics->events()[1].parameters, (fnd::Value::Object{{"k", "v"}, {"token", CredentialMask::maskText}}));
    EXPECT_EQ(analytics->events()[2].name, std::string(38, 'a') + "\xC3\xA8");
}

TEST_F(LoggerTest, ScreenViewsNeedAName) {
    auto& manager = FirebaseAnalyticsManager::shared();
    // A controller class alone is not enough: without a screen name the view is dropped.
    manager.logScreenView(std::nullopt, "DashboardController");
    EXPECT_TRUE(analytics->events().empty());
    manager.logScreenView(std::string("edit_league_logo_picture"), "LeagueProfileController");
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name, "screen_view");
    EXPECT_EQ(analytics->events()[0].parameters,
              (fnd::Value::Object{{"screen_name", "edit_league_logo_picture"}, {"screen_class", "LeagueProfileController"}}));
}
