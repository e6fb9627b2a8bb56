// Placeholders of ad URLs, consent values and the user agent.
#include <gtest/gtest.h>

#include <regex>

#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/AdvertisingIdentifier.hpp"
#include "Platform/Services/RecordingAdvertisingIdentifier.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/WebView.hpp"
#include "Sellovrin/Host/DeviceInfo.hpp"
#include "Sellovrin/Sellovrin.hpp"
#include "Sellovrin/SellovrinMacroReplacer.hpp"
#include "Sellovrin/SellovrinUserAgentInfo.hpp"
#include "SellovrinTestSupport.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinMacroReplacer;

std::string macroReplaced(const std::string& text) { return SellovrinMacroReplacer::replaceMacros(text).value(); }

class SellovrinMacros : public SellovrinTest {
protected:
    void TearDown() override {
        sellovrin::host::DeviceInfo::setModel(std::nullopt);
        sellovrin::host::DeviceInfo::setSystemVersion(std::nullopt);
        services::AdvertisingIdentifier::setShared(nullptr);
        SellovrinTest::TearDown();
    }
};

TEST_F(SellovrinMacros, RandomPlaceholdersDrawPerPlaceholderNotPerOccurrence) {
    auto text = macroReplaced("a=[timestamp]&b=[timestamp]&c=%%KLMZRANDOM%%&d=%%CACHEBUSTER%%");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, std::regex(R"(a=(\d+)&b=(\d+)&c=(\d+)&d=(\d+))"))) << text;
    EXPECT_EQ(m[1], m[2]);
    for (int i = 1; i <= 4; ++i) {
        auto n = std::stoull(m[i]);
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 4294967296ull);
    }
    // Drawn separately: equal only by a 1 in 2^32 chance, so try a few times.
    bool differed = false;
    for (int i = 0; i < 5 && !differed; ++i) {
        auto again = macroReplaced("%%KLMZRANDOM%%|%%CACHEBUSTER%%");
        differed = again.substr(0, again.find('|')) != again.substr(again.find('|') + 1);
    }
    EXPECT_TRUE(differed);
    // A time would be 10 digits starting 17...; the value is not one per call.
    EXPECT_NE(macroReplaced("[timestamp]"), macroReplaced("[timestamp]"));
}

TEST_F(SellovrinMacros, DeviceValuesAreEscapedAndPlaceholdersCaseSensitive) {
    sellovrin::host::DeviceInfo::setModel("iPhone Pro");
    sellovrin::host::DeviceInfo::setSystemVersion("17.2");
    EXPECT_EQ(macroReplaced(
                  "m=%%KLMZDEVMOD%%&v=%%KLMZDEVSYSVER%%&n=%%KLMZDEVSYSNAME%%&f=%%KLMZDEVMAN%%&s=%%KLMZSDKVER%%&p=%%KLMZPLSERV%%"),
              "m=iPhone%20Pro&v=17.2&n=iOS&f=Apple&s=9.0.3&p=0");
    EXPECT_EQ(macroReplaced("%%klmzdevmod%%"), "%%klmzdevmod%%");
    EXPECT_FALSE(SellovrinMacroReplacer::replaceMacros(std::nullopt));
}

TEST_F(SellovrinMacros, AdvertisingIdentifierFollowsTrackingAndSystemVersion) {
    auto authorization = std::make_shared<services::RecordingTrackingAuthorization>();
    authorization->setStatus(services::TrackingAuthorizationStatus::authorized);
    auto identifier = fnd::UUID::fromString("12345678-ABCD-4EF0-8123-456789ABCDEF").value();
    services::AdvertisingIdentifier::setShared(
        std::make_shared<services::RecordingAdvertisingIdentifier>(authorization, identifier));
    sellovrin::host::DeviceInfo::setSystemVersion("10.3");
    EXPECT_EQ(macroReplaced("%%KLMZADVID%%|%%KLMZISLAT%%"), "12345678-ABCD-4EF0-8123-456789ABCDEF|0");
    sellovrin::host::DeviceInfo::setSystemVersion("5.1.1");
    EXPECT_EQ(macroReplaced("%%KLMZADVID%%"), "00000000-0000-0000-0000-000000000000");
    authorization->setStatus(services::TrackingAuthorizationStatus::denied);
    sellovrin::host::DeviceInfo::setSystemVersion("17.0");
    EXPECT_EQ(macroReplaced("%%KLMZADVID%%|%%KLMZISLAT%%"), "00000000-0000-0000-0000-000000000000|1");
}

TEST_F(SellovrinMacros, ConsentPlaceholders) {
    auto& defaults = fnd::UserDefaults::standard();
    EXPECT_EQ(macroReplaced("g=${GDPR}&c=${GDPR_CONSENT_755}"), "g=&c=");
    defaults.set("IABTCF_gdprApplies", fnd::Value(1));
    defaults.set("IABTCF_TCString", fnd::Value("CO a+b"));
    EXPECT_EQ(macroReplaced("g=${GDPR}&c=${GDPR_CONSENT_755}&l=${gdpr_consent_755}&x=${gdpr}&o=${GDPR_CONSENT_1}"),
              "g=1&c=CO%20a+b&l=CO%20a+b&x=${gdpr}&o=CO%20a+b");
}

TEST(SellovrinVersions, NumericComponentWiseComparison) {
    EXPECT_FALSE(SellovrinMacroReplacer::isVersionLower("10.3", "6.0"));
    EXPECT_TRUE(SellovrinMacroReplacer::isVersionLower("5.1.1", "6.0"));
    EXPECT_FALSE(SellovrinMacroReplacer::isVersionLower("6", "6.0"));
}

TEST_F(SellovrinMacros, UserAgentTemplateUntilTheEngineAnswersThenItsAnswerIsKept) {
    sellovrin::host::DeviceInfo::setSystemVersion("16.4.1");
    auto& defaults = fnd::UserDefaults::standard();
    defaults.removeObject(sellovrin::SellovrinUserAgentInfo::cachedUserAgentKey);
    sellovrin::SellovrinUserAgentInfo::obtainUserAgentFromWebView();
    EXPECT_EQ(sellovrin::SellovrinUserAgentInfo::userAgent(),
              "Mozilla/5.0 (iPhone; CPU iPhone OS 16_4_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
              "Mobile/15E148");
    dispatch::TestMode::runUntilIdle();
    auto webView = sellovrin::SellovrinUserAgentInfo::pendingWebView();
    ASSERT_TRUE(webView);
    ASSERT_EQ(webView->evaluatedScripts(), std::vector<std::string>{"navigator.userAgent"});
    ASSERT_TRUE(webView->answerNextScript({fnd::Value("EngineAgent/1.0"), std::nullopt}));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(sellovrin::SellovrinUserAgentInfo::userAgent(), "EngineAgent/1.0");
    EXPECT_EQ(defaults.string(sellovrin::SellovrinUserAgentInfo::cachedUserAgentKey), "EngineAgent/1.0");
    EXPECT_FALSE(sellovrin::SellovrinUserAgentInfo::pendingWebView());

    // The next run starts with the kept value; an answer that is no text changes nothing.
    sellovrin::SellovrinUserAgentInfo::obtainUserAgentFromWebView();
    EXPECT_EQ(sellovrin::SellovrinUserAgentInfo::userAgent(), "EngineAgent/1.0");
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(sellovrin::SellovrinUserAgentInfo::pendingWebView());
    sellovrin::SellovrinUserAgentInfo::pendingWebView()->answerNextScript({fnd::Value(3), std::nullopt});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(sellovrin::SellovrinUserAgentInfo::userAgent(), "EngineAgent/1.0");
}

} // namespace
} // namespace sellovrintest
