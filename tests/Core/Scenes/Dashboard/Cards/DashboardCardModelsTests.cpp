// The card models built from configuration and clock: the live Serie A look
// by the local hour, the news card's Rome time in the device's zone, the
// streaming record's strict decoding and colours, and the sponsor card's fields.
#include <gtest/gtest.h>

#include <tuple>

#include "Core/Model/Media/NewsArticle.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardLiveSerieACellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchCellViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

// Builds card models straight from literal records, dates and configuration, then compares their
// public fields with expected values; no cell or view is created. Two tests lean on process-wide
// state, the current time zone and the server configuration, so it is set before the models are
// built and cleared afterwards. The streaming test feeds text through the decoder first and hands
// the decoded record to the card model. Expected colours come from 0-255 channels divided by
// 255.0, which keeps the fractions integer division would lose.
ui::Color cardModelsRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

TEST(DashboardLiveSerieACard, TheLookFollowsTheLocalHour) {
    const auto rome = fnd::TimeZone::named("Europe/Rome").value();
    // 2024-03-09 in Rome (UTC+1): local = UTC + 3600.
    const double midnight = 1709938800; // 2024-03-09T00:00:00+01:00
    struct Case {
        int hour, minute;
        bool day;
    };
    // The cases sit one minute either side of both switches: 6:59 is night, 7:00 to 17:59 is day,
    // 18:00 is night again. For 6:59 the moment is midnight + 21600 + 3540 seconds, which the Rome
    // zone turns back into hour 6.
    for (const auto& c : std::vector<Case>{{6, 59, false}, {7, 0, true}, {17, 59, true}, {18, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        const auto at = fnd::Date::fromTimeIntervalSince1970(midnight + c.hour * 3600 + c.minute * 60);
        DashboardLiveSerieACellViewModel model(21, dashboardLocalHour(at, rome));
        EXPECT_EQ(model.animationName, c.day ? "liveSerieA" : "liveSerieA_night");
        EXPECT_EQ(model.backgroundColor, c.day ? cardModelsRGB(85, 201, 99) : cardModelsRGB(101, 176, 121));
        EXPECT_EQ(model.serieADay, "21ª giornata");
    }
    EXPECT_EQ(dashboardLocalHour(fnd::Date::fromTimeIntervalSince1970(midnight), fnd::TimeZone::utc()), 23)
        << "the same moment is the previous evening in UTC";
    EXPECT_EQ(DashboardLiveSerieACellViewModel(0, 12).serieADay, "0ª giornata");
}

// The route placeholder has no quotes, so a test can put in a number, a fraction or a quoted
// string and the text stays valid JSON. The three gradient entries differ on purpose: plain with a
// hash, padded without one, and three digits long.
constexpr const char* cardModelsTwitchJson = R"({"id":4,"route_type":%ROUTE%,"route_meta":{"url":"https://x.test"},
  "background_gradient":["#FF0000"," 00FF00 ","ABC"],"image":"cards/tw.png","message":"In diretta",
  "visible":true,"text_color":"#0000ff"})";

std::string cardModelsTwitch(const std::string& route) {
    std::string text = cardModelsTwitchJson;
    // 7 is the length of the placeholder, so exactly that text is swapped out and the comma after
    // it stays.
    text.replace(text.find("%ROUTE%"), 7, route);
    return text;
}

TEST(DashboardNewsCard, TheArticlesRomeTimeShowsInTheDevicesZone) {
    NewsArticle article;
    article.id = 3;
    article.date = "2024-03-09T17:00:00";
    // 17:00 in Rome is 16:00 UTC, and New York is still five hours behind UTC on that date, hence
    // 11:00. The flag passed as true drops the date and leaves the hour.
    for (auto [zone, shown, time] :
         {std::tuple{"Europe/Rome", "09/03 - 17:00", "17:00"}, std::tuple{"America/New_York", "09/03 - 11:00", "11:00"}}) {
        fnd::TimeZone::setCurrent(fnd::TimeZone::named(zone));
        EXPECT_EQ(DashboardNewsCellViewModel(article, false).time, shown) << zone;
        EXPECT_EQ(DashboardNewsCellViewModel(article, true).time, time) << zone;
    }
    // Clears the zone override, which is shared by the process and would otherwise shift the local
    // times of later tests.
    fnd::TimeZone::setCurrent(std::nullopt);
}

TEST(DashboardTwitchCard, TheRecordDecodesStrictlyAndItsColoursFallBackToWhite) {
    // 4 and 0 fall outside the accepted route numbers, the quoted 2 has the wrong type and 2.5 is
    // not whole; none is rounded or converted.
    for (const char* bad : {"4", "0", "\"2\"", "2.5"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(decodeDashboardTwitchModel(cardModelsTwitch(bad)).isFailure());
    }
    auto missing = cardModelsTwitch("1");
    // The 15 characters include the trailing comma, so what remains is still well-formed JSON and
    // the failure comes from the absent key, not from broken syntax.
    missing.erase(missing.find(R"("visible":true,)"), 15);
    EXPECT_TRUE(decodeDashboardTwitchModel(missing).isFailure()) << "every key is required";

    auto decoded = decodeDashboardTwitchModel(cardModelsTwitch("3"));
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value().routeType, DashboardTwitchModel::RouteType::app);

    // Must come before the card model is built: the same record gives a full address here and a
    // bare path once the configuration is cleared below.
    applyServerConfiguration({{"risorse", "https://res.test/"}});
    DashboardTwitchCellViewModel card(decoded.value());
    // The padded entry is trimmed and read without its hash as green, while the three-digit one is
    // not expanded and becomes white.
    EXPECT_EQ(card.gradientColors,
              (std::vector<ui::Color>{cardModelsRGB(255, 0, 0), cardModelsRGB(0, 255, 0), cardModelsRGB(255, 255, 255)}));
    EXPECT_EQ(card.textColor, cardModelsRGB(0, 0, 255));
    EXPECT_EQ(card.messageText, "In diretta");
    EXPECT_EQ(card.routeMeta.at("url"), "https://x.test");
    ASSERT_TRUE(card.imageURL);
    EXPECT_EQ(card.imageURL->absoluteString(), "https://res.test/cards/tw.png");

    applyServerConfiguration({});
    EXPECT_EQ(DashboardTwitchCellViewModel(decoded.value()).imageURL->absoluteString(), "cards/tw.png")
        << "without a resources address the path is the image's address";
}

TEST(DashboardSponsorCard, TheCardCarriesTheItemsTapAndFingerprint) {
    SectionSponsorItem item(RemoteImage{fnd::URL::fromString("https://img.test/s.png").value(), std::nullopt},
                            RemoteImage{fnd::URL::fromString("https://img.test/l.png").value(), std::nullopt});
    item.analyticsTag = "event_sponsor_view_7";
    // The item holds two pictures, the first for the phone and the second for the pad. With no tap
    // set, the route, link, tap tag and hiding all stay off.
    DashboardSponsorCardCellViewModel untapped(item, ui::UserInterfaceIdiom::pad);
    EXPECT_EQ(untapped.sponsorImageURL->absoluteString(), "https://img.test/l.png");
    EXPECT_FALSE(untapped.appRouteType || untapped.link || untapped.tapTag || untapped.hideOnTap);
    EXPECT_TRUE(untapped.routeMeta.empty());
    EXPECT_TRUE(untapped.chatContainerHidden);
    EXPECT_EQ(untapped.textColor, ui::Color::clear());

    SectionSponsorItemTap tap;
    tap.analyticsTag = "event_sponsor_tap_7";
    tap.route = AppRoute::app;
    tap.routeData = std::map<std::string, std::string>{{"app_url", "partner://open"}};
    tap.hideOnClick = true;
    // The tap is added to the same item, so the second card differs from the first by the tap and
    // the idiom alone.
    item.tap = tap;
    DashboardSponsorCardCellViewModel card(item, ui::UserInterfaceIdiom::phone);
    EXPECT_EQ(card.sponsorImageURL->absoluteString(), "https://img.test/s.png");
    EXPECT_EQ(card.appRouteType, AppRoute::app);
    EXPECT_EQ(card.routeMeta.at("app_url"), "partner://open");
    EXPECT_TRUE(card.hideOnTap);
    EXPECT_EQ(card.viewTag, "event_sponsor_view_7");
    EXPECT_EQ(card.tapTag, "event_sponsor_tap_7");
    EXPECT_EQ(card.identifier, item.identifier());
    EXPECT_EQ(card.hiddenMarkerKey(), "sponsor_card_" + item.identifier());
}

} // namespace
} // namespace drovo::test
