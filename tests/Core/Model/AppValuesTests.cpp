// The app-wide values: the user and league records of the competition-order
// reply, remote images, application and sibling-application routes, push
// kinds and the analytics vocabulary.
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "Core/Model/AnalyticsEvent.hpp"
#include "Core/Model/AppRoute.hpp"
#include "Core/Model/BrindavelloRoute.hpp"
#include "Core/Model/DrovoUser.hpp"
#include "Core/Model/League/DrovoLeague.hpp"
#include "Core/Model/Media/RemoteImage.hpp"
#include "Core/Model/PushKind.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

const char* appValuesUser = R"({"id":5,"username":"mario","email":"m@x.it","confermato":1,"marketing":0,)"
                            R"("utente_token":"t","squadra":"Roma","provincia":"RM","nascita":"1990",)"
                            R"("data_c":"2020-01-01T10:00:00","data_m":"2021-01-01T10:00:00"})";
const char* appValuesLeague = R"({"id":7,"nome":"Amici","alias":"amici","ordine":2,"ordine_comp":"12",)"
                              R"("visibile":true,"link":"https://x/l","token":"lt","id_squadra":3})";

// The text with `from` replaced by `to` once.
std::string appValuesEdited(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(AppValues, UserAndLeagueDecodeStrictlyAndEncodeEveryKeyInOrder) {
    auto user = fnd::json::decode<DrovoUser>(appValuesUser);
    ASSERT_TRUE(user.isSuccess());
    EXPECT_EQ(user.value().identifier, 5);
    EXPECT_EQ(user.value().birthYear, "1990");
    EXPECT_EQ(fnd::json::encode(user.value()).value(), appValuesUser);

    auto league = fnd::json::decode<DrovoLeague>(appValuesLeague);
    ASSERT_TRUE(league.isSuccess());
    EXPECT_TRUE(league.value().visible);
    EXPECT_EQ(league.value().competitionOrder, "12");
    EXPECT_EQ(fnd::json::encode(league.value()).value(), appValuesLeague);

    const std::pair<std::string, std::string> badUsers[] = {
        {R"("marketing":0,)", ""},                     // a key missing
        {R"("confermato":1)", R"("confermato":true)"}, // a boolean for a number
        {R"("id":5)", R"("id":"5")"},                  // a text for a number
    };
    for (const auto& [from, to] : badUsers)
        EXPECT_TRUE(fnd::json::decode<DrovoUser>(appValuesEdited(appValuesUser, from, to)).isFailure()) << to;
    const std::pair<std::string, std::string> badLeagues[] = {
        {R"("visibile":true)", R"("visibile":1)"},
        {R"("ordine_comp":"12")", R"("ordine_comp":12)"},
        {R"("ordine":2)", R"("ordine":2.5)"},
    };
    for (const auto& [from, to] : badLeagues)
        EXPECT_TRUE(fnd::json::decode<DrovoLeague>(appValuesEdited(appValuesLeague, from, to)).isFailure()) << to;
}

TEST(AppValues, RemoteImagesDecodeOptionalAddressesAndCompareBoth) {
    for (const char* empty : {R"({"light": null})", "{}"}) {
        auto image = fnd::json::decode<RemoteImage>(empty);
        ASSERT_TRUE(image.isSuccess()) << empty;
        EXPECT_FALSE(image.value().light);
        EXPECT_FALSE(image.value().dark);
        EXPECT_EQ(fnd::json::encode(image.value()).value(), "{}");
    }
    auto both = fnd::json::decode<RemoteImage>(R"({"light":"https://x/l.png","dark":"https://x/d.png"})");
    ASSERT_TRUE(both.isSuccess());
    EXPECT_EQ(both.value().light->absoluteString(), "https://x/l.png");
    EXPECT_EQ(fnd::json::encode(both.value()).value(), R"({"light":"https://x/l.png","dark":"https://x/d.png"})");

    auto notAText = fnd::json::decode<RemoteImage>(R"({"dark": 3})");
    ASSERT_TRUE(notAText.isFailure());
    // The log line's detail names the key; a person reads the platform's words.
    EXPECT_NE(notAText.error().userInfo().at(fnd::json::debugDescriptionKey).asString()->find("dark"), std::string::npos);
    EXPECT_TRUE(fnd::json::decode<RemoteImage>(R"({"light":"http://exa mple.com/a b"})").isFailure());

    RemoteImage a = RemoteImage::fromStored("https://x/l.png", "https://x/d1.png");
    RemoteImage b = RemoteImage::fromStored("https://x/l.png", "https://x/d2.png");
    RemoteImage c = RemoteImage::fromStored("https://x/l.png", "https://x/d1.png");
    EXPECT_FALSE(a == b) << "same light, different dark";
    EXPECT_TRUE(a == c);
    EXPECT_EQ(a.hash(), c.hash());
    EXPECT_EQ((std::unordered_set<RemoteImage>{a, b, c}.size()), 2u);
    EXPECT_TRUE(RemoteImage::fromStored(std::nullopt, "https://x/d.png") == RemoteImage::fromStored("", "https://x/d.png"));
    auto stored = RemoteImage::fromStored(std::nullopt, "not a url");
    EXPECT_FALSE(stored.light);
    EXPECT_FALSE(stored.dark);
}

TEST(AppValues, RouteCodesMatchExactly) {
    EXPECT_EQ(appRouteFromRaw("CHAT"), AppRoute::chat);
    EXPECT_EQ(appRouteFromRaw("OPEN_BROWSER"), AppRoute::url);
    EXPECT_EQ(appRouteFromRaw("OPEN_WEBVIEW"), AppRoute::webView);
    EXPECT_EQ(appRouteFromRaw("OPEN_EXTERNAL_APP"), AppRoute::app);
    EXPECT_EQ(appRouteFromRaw("VOSTRELIN"), AppRoute::vostrelin);
    for (const char* none : {"open_browser", "", "CHAT ", "Chat"}) EXPECT_FALSE(appRouteFromRaw(none)) << none;
    EXPECT_EQ(toRaw(AppRoute::webView), "OPEN_WEBVIEW");
    // In a record the route is its code.
    struct Tap {
        std::optional<AppRoute> route;
        static constexpr auto fields() { return std::tuple{fnd::json::optional("routeType", &Tap::route)}; }
    };
    EXPECT_EQ(fnd::json::decode<Tap>(R"({"routeType":"CHAT"})").value().route, AppRoute::chat);
    EXPECT_TRUE(fnd::json::decode<Tap>(R"({"routeType":"open_browser"})").isFailure());

    EXPECT_EQ(brindavelloRouteFromRaw(205), BrindavelloRoute::privacy);
    EXPECT_EQ(brindavelloRouteFromRaw(13), BrindavelloRoute::matchDetail);
    EXPECT_EQ(brindavelloRouteFromRaw(101), BrindavelloRoute::probablesEuro);
    for (std::int64_t none : {0, 16, 100, 103, 106, 201, 206, -1}) EXPECT_FALSE(brindavelloRouteFromRaw(none)) << none;
}

TEST(AppValues, PushTypesOneToSevenNameTheKindsInOrder) {
    EXPECT_EQ(pushKindFromType("1"), PushKind::news);
    EXPECT_EQ(pushKindFromType("7"), PushKind::opponentPlayer);
    EXPECT_EQ(pushKindFromType("+5"), PushKind::announcements);
    for (const char* none : {"0", "8", "-1", "", "7a", " 7", "seven", "99999999999999999999"})
        EXPECT_FALSE(pushKindFromType(none)) << none;
}

TEST(AppValues, AnalyticsEventsHaveTheirNamesInCaseOrder) {
    EXPECT_STREQ(analyticsEventName(AnalyticsEvent::skippedPreTrackingTap), "skipped_pre_tracking_tap");
    EXPECT_STREQ(analyticsEventName(AnalyticsEvent::cardWinDetailsTap), "card_win_details_tap");
    EXPECT_STREQ(analyticsEventName(AnalyticsEvent::shareMatchDetailTap), "share_match_detail_tap");
    EXPECT_STREQ(analyticsEventName(AnalyticsEvent::vostrelinCtaPregameTap), "vostrelin_cta_pregame_tap");
    EXPECT_EQ(analyticsEventLoggedName(AnalyticsEvent::add6Tap), "event_add_6_tap");
    std::set<std::string> names;
    for (int i = 0; i < analyticsEventCount; ++i) names.insert(analyticsEventName(static_cast<AnalyticsEvent>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(analyticsEventCount));
}

} // namespace
} // namespace drovo::test
