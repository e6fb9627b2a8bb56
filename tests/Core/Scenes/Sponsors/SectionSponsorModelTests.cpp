// The sponsor values: section identifiers, the picture for the device, the
// JSON form and its identifier, analytics tags and what a tap does.
#include <gtest/gtest.h>

#include <string>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorTapPerformer.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Section = SectionSponsor::Section;

// The result is dereferenced without a check, so pass only text that parses as a URL.
fnd::URL sponsorModelURL(const std::string& text) { return *fnd::URL::fromString(text); }

// A fixture item whose identifier the dashboard keeps: its digest must never change.
SectionSponsorItem sponsorModelFixture() {
    // Each value that jsonText writes also decides the pinned identifier: another sponsorId than
    // 5, for example, breaks both expectations in the digest test. The colours are not written and
    // do not count.
    SectionSponsorItem item;
    item.analyticsTag = "view tag";
    item.imageSmall = RemoteImage{sponsorModelURL("https://cdn.example/s/l.gif"), sponsorModelURL("https://cdn.example/s/d.gif")};
    item.sponsorId = 5;
    item.colors = {ui::Color::hex(0x112233)};
    // The accented letter and the quotation marks are there for the JSON form, which must keep the
    // letter as it is and escape the quotes.
    item.textInfo = SectionSponsorItemTextInfo{"Caffè \"forte\"", ui::Color::hex(0xFF0000)};
    item.tap = SectionSponsorItemTap{"tap tag", sponsorModelURL("https://x.example/p?q=1"), true, AppRoute::app,
                                     std::map<std::string, std::string>{{"app_url", "drovo://open"}}};
    return item;
}

TEST(SectionSponsorValues, EveryIdentifierNamesItsSectionAndBackExactly) {
    // The rows follow the declaration order of the sections, because row i is compared with
    // allSections()[i]. A new section needs its row at the same position.
    const std::pair<Section, const char*> table[] = {
        {Section::marketsList, "MARKET_LIST"},
        {Section::tokenMarket, "MARKET_TOKEN"},
        {Section::smartAuctionMarket, "MARKET_SMART_AUCTION"},
        {Section::quotationMarket, "MARKET_PLAYER_QUOTATION"},
        {Section::sealedBidsMarket, "MARKET_SEALED_BIDS"},
        {Section::standardMarket, "MARKET_STANDARD"},
        {Section::tradesMarket, "MARKET_TRADES"},
        {Section::hiddenReleasesMarket, "MARKET_HIDDEN_FREE_AGENCY"},
        {Section::adminLogs, "ADMIN_REGISTER"},
        {Section::communications, "COMMUNICATIONS"},
        {Section::documents, "DOCUMENTS"},
        {Section::infirmary, "INFIRMARY"},
        {Section::setLineup, "LINEUP_CREATION"},
        {Section::matchDetail, "MATCH_DETAIL"},
        {Section::liveSimulator, "LIVE_SIMULATOR"},
        {Section::velandraSimulator, "VELANDRA_SUBS_SIMULATOR"},
        {Section::communicationsCenter, "COMMUNICATIONS_CENTER"},
        {Section::dashboardCard, "DASHBOARD_CARD"},
        {Section::undocumented, "UNDOCUMENTED"},
    };
    // A section added without a row stops the test here, before the loop pairs the two lists by
    // index.
    ASSERT_EQ(std::size(table), SectionSponsor::sectionCount);
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(SectionSponsor::allSections()[i], table[i].first) << "declaration order";
        EXPECT_EQ(SectionSponsor::rawValue(table[i].first), table[i].second);
        EXPECT_EQ(SectionSponsor::sectionFromRaw(table[i].second), table[i].first);
    }
    // Matching is exact: other letter case, an empty text and a trailing space each give no
    // section instead of a nearest guess.
    for (const char* other : {"market_list", "", "MARKET_LIST "}) EXPECT_FALSE(SectionSponsor::sectionFromRaw(other)) << other;
    // The slot is named "extra" in the singular, while the sponsor document lists its items under
    // "extras". The two spellings are not interchangeable.
    EXPECT_EQ(SectionSponsor::subSectionFromRaw("extra"), SectionSponsor::SubSection::extra);
    EXPECT_FALSE(SectionSponsor::subSectionFromRaw("extras"));
}

TEST(SectionSponsorValues, ThePictureIsTheLightOneOfTheDevicesSizeWithoutFallback) {
    const auto light = sponsorModelURL("https://img/l.png");
    const auto dark = sponsorModelURL("https://img/d.png");
    // Each item lacks something different: smallOnly has no large picture, largeOnly no small one,
    // and darkOnly has a small picture without a light address. A phone asks for the small picture
    // and a tablet for the large one, and what is missing gives no address.
    SectionSponsorItem smallOnly;
    smallOnly.imageSmall = RemoteImage{light, dark};
    SectionSponsorItem largeOnly;
    largeOnly.imageLarge = RemoteImage{light, std::nullopt};
    SectionSponsorItem darkOnly;
    darkOnly.imageSmall = RemoteImage{std::nullopt, dark};
    using Idiom = ui::UserInterfaceIdiom;
    EXPECT_EQ(smallOnly.imageURL(Idiom::phone), light);
    EXPECT_FALSE(smallOnly.imageURL(Idiom::pad)) << "a tablet takes the large picture only";
    EXPECT_FALSE(largeOnly.imageURL(Idiom::phone));
    EXPECT_EQ(largeOnly.imageURL(Idiom::pad), light);
    EXPECT_FALSE(darkOnly.imageURL(Idiom::phone)) << "the dark address is never used";
}

TEST(SectionSponsorValues, TheJsonFormAndItsDigestArePinned) {
    const auto item = sponsorModelFixture();
    // Keys stand in alphabetical order on every level, absent values are written as null and
    // slashes are not escaped. Neither the item's colours nor the text's colour appear. The route
    // is written under the name the sponsor document uses.
    EXPECT_EQ(
        item.jsonText(),
        R"({"analyticsTag":"view tag","imageLarge":null,"imageSmall":{"dark":"https://cdn.example/s/d.gif","light":"https://cdn.example/s/l.gif"},)"
        R"("sponsorId":5,"tap":{"analyticsTag":"tap tag","hideOnClick":true,"link":"https://x.example/p?q=1","route":"OPEN_EXTERNAL_APP",)"
        R"("routeData":{"app_url":"drovo://open"}},"textInfo":{"text":"Caffè \"forte\""}})");
    // Pinned as a literal and not recomputed, so a change in key order, escaping or the writing of
    // nulls shows up as a changed identifier.
    EXPECT_EQ(item.identifier(), "eecb25931cf06a3c22b9ddfaad82c2bd");

    // Even an item without any values writes all six keys, so an absent value stays visible as
    // null.
    SectionSponsorItem empty;
    EXPECT_EQ(empty.jsonText(),
              R"({"analyticsTag":null,"imageLarge":null,"imageSmall":null,"sponsorId":null,"tap":null,"textInfo":null})");
}

TEST(SectionSponsorValues, ItemsDifferingInColoursAreUnequalButShareTheirIdentifier) {
    auto a = sponsorModelFixture();
    auto b = a;
    EXPECT_EQ(a, b);
    // Equal items must have equal hashes, otherwise hashed containers would fail to find them.
    EXPECT_EQ(std::hash<SectionSponsorItem>{}(a), std::hash<SectionSponsorItem>{}(b));
    // An extra black in the list and a green text colour make the items unequal, but neither
    // reaches the JSON form, so the identifier stays. Equal identifiers therefore do not prove
    // equal items.
    b.colors.push_back(ui::Color::hex(0x000000));
    b.textInfo->color = ui::Color::hex(0x00FF00);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.identifier(), b.identifier());
    // Starting again from a copy leaves hideOnClick as the only difference. That flag is part of
    // the JSON form, so this time the identifier changes as well.
    b = a;
    b.tap->hideOnClick = false;
    EXPECT_NE(a, b);
    EXPECT_NE(a.identifier(), b.identifier());
}

// Observes a tap from the outside, through the recorded analytics events and the addresses the
// application was asked to open.
class SectionSponsorTap : public ShellTest {
protected:
    // The names keep the order in which they were recorded, so comparing whole lists also checks
    // which event came first.
    std::vector<std::string> loggedNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }
    // The list belongs to the shared application and may already hold entries, so compare against
    // a count taken beforehand and not against a fixed number.
    static std::size_t opened() { return ui::Application::shared().openedURLs().size(); }
};

TEST_F(SectionSponsorTap, TagsAreLoggedWithUnderscoresAndCutToThirtyNineCharacters) {
    const std::string exactly39(39, 'a');
    logSponsorTag(std::string("banner home tap"));
    logSponsorTag(std::string(50, 'b'));
    // The boundary case: 39 characters pass uncut, while the 50 before were cut to 39. The call
    // after it has no tag and logs nothing, so four calls leave three names.
    logSponsorTag(exactly39);
    logSponsorTag(std::nullopt);
    EXPECT_EQ(loggedNames(), (std::vector<std::string>{"banner_home_tap", std::string(39, 'b'), exactly39}));
}

TEST_F(SectionSponsorTap, EachRouteOpensWhatItNamesAndTheTagIsLoggedAfterwards) {
    auto root = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>();
    // perform receives only root, so root has to sit in a navigation controller for the web page
    // to have somewhere to be pushed.
    navigation->pushViewController(root, false);
    const auto link = sponsorModelURL("https://sponsor.example/landing");

    SectionSponsorItemTap browser{"open browser", link, false, AppRoute::url, std::nullopt};
    auto before = opened();
    SectionSponsorTapPerformer::perform(browser, root);
    // Must hold before the last entry is read, since back() on an empty list is undefined.
    ASSERT_EQ(opened(), before + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back(), link);

    SectionSponsorItemTap page{"web page", link, false, AppRoute::webView, std::nullopt};
    SectionSponsorTapPerformer::perform(page, root);
    // Root and the pushed page make two controllers; the page is then checked by type, with its
    // request set and no title.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto web = std::dynamic_pointer_cast<WebViewController>(navigation->topViewController());
    ASSERT_TRUE(web);
    ASSERT_TRUE(web->viewModel()->urlRequest);
    EXPECT_FALSE(web->viewModel()->title);

    // The external application: "app_url" alone counts, the link is not used.
    SectionSponsorItemTap noAppURL{"app without url", link, false, AppRoute::app, std::map<std::string, std::string>{}};
    // One count serves the next three taps, as none of them may open anything: one has a link but
    // no "app_url", one an "app_url" whose scheme cannot be opened, and one a browser route
    // without a link.
    before = opened();
    SectionSponsorTapPerformer::perform(noAppURL, root);
    EXPECT_EQ(opened(), before);
    SectionSponsorItemTap unopenable{"app closed", std::nullopt, false, AppRoute::app,
                                     std::map<std::string, std::string>{{"app_url", "nosuchscheme://x"}}};
    SectionSponsorTapPerformer::perform(unopenable, root);
    EXPECT_EQ(opened(), before);
    SectionSponsorItemTap noLink{"browser without link", std::nullopt, false, AppRoute::url, std::nullopt};
    SectionSponsorTapPerformer::perform(noLink, root);
    EXPECT_EQ(opened(), before);
    // This route needs neither a link nor route data. It logs an event of its own, and the tag
    // "quiz" must follow it.
    SectionSponsorItemTap quiz{"quiz", std::nullopt, false, AppRoute::vostrelin, std::nullopt};
    SectionSponsorTapPerformer::perform(quiz, root);

    // Six taps give seven names, the extra one coming from the quiz route. The three taps that
    // opened nothing are still logged, so a tag records the tap and not its success.
    EXPECT_EQ(loggedNames(), (std::vector<std::string>{"open_browser", "web_page", "app_without_url", "app_closed",
                                                       "browser_without_link", "event_dash_card_vostrelin_tap", "quiz"}));
}

} // namespace
} // namespace drovo::test
