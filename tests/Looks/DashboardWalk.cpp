// The home tab's popups and sheets: the shirt's share screen and the share
// sheet, the competition switch, the won match's card, and the two match
// cards' footer sheets (the last matchday's grades, the next one's probable
// line-ups and medical list); with the shirt shop switched on in the
// application's configuration, the header's shirt popup.
#include <string>

#include <nlohmann/json.hpp>

#include "Looks/ScreensWalk.hpp"
#include "SampleBackend/StaticData.hpp"

namespace drovo::tour {
namespace {

// A season of the demo whose last played matchday Demo FC won (2-0): its
// card then offers the won match's card.
sample::SampleBackend::Options seasonWonLastDay() {
    sample::SampleBackend::Options options;
    options.seed = 2025;
    return options;
}

class DashboardWalk : public ScreensWalk {
public:
    DashboardWalk() : ScreensWalk(seasonWonLastDay()) {}

protected:
    // The back-end's configuration with the shirt shop on: the header then
    // offers the cart.
    void shirtShopOn() {
        auto check = nlohmann::json::parse(*sample::fixedStaticReply(backend().season(), backend().base(), "check.json"));
        check["configuration"].push_back({{"cod", "abilita_carrello"}, {"value", "true"}, {"version", 0}, {"platform", "ALL"}});
        backend().server().route("/check.json", test::Route(200, {}, check.dump(), "application/json"));
    }

    // The header's views are named after its kind, which the size chooses.
    std::string header() {
        return run("dump").identifiers("DashboardHeaderView.shareButton").empty() ? "DashboardLegaHeaderView."
                                                                                  : "DashboardHeaderView.";
    }

    void headerPopups() {
        expect(header() + "shareButton", "DashboardShareController", "shirt-share");
        if (visit("DashboardShare.share", "shirt-share-sheet")) back();
        back();
        if (expect(header() + "competitionView", "CompetitionSwitchController", "competition-switch")) {
            // Choosing the competition shown closes the switch.
            if (!go("Campionato Demo", 2)) back();
            if (run("dump").name() != "MainTabBarController") back();
        }
    }

    void shirtPopup() {
        ASSERT_TRUE(go(header() + "buyShirtButton", 2)) << "no cart on the home's header\n" << run("dump").text;
        check("shirt-popup");
        back();
        if (run("dump").name() != "MainTabBarController") back();
    }

    // The news' list, from the heading of the home's news.
    void news() {
        for (int i = 0; i < 8 && run("dump").identifiers("DashboardNewsHeaderView.showAll").empty(); ++i)
            run("scroll DashboardController.collectionView 400");
        if (visit("DashboardNewsHeaderView.showAll", "news-list", 3)) toTabs();
        run("scroll DashboardController.collectionView -5000");
        run("wait 1");
    }

    void matchCards() {
        // The last matchday's card: the won match's card and the grades sheet.
        const auto shareLines = run("dump").linesWith("#DashboardTwoTeamCell.share ");
        const bool won = !shareLines.empty() && shareLines.front().find("[hidden]") == std::string::npos;
        EXPECT_TRUE(won) << "the last matchday's card offers no won match's card\n" << run("dump").text;
        if (won && expect("DashboardTwoTeamCell.share", "DashboardMatchWinController", "match-win")) {
            if (visit("DashboardMatchWinController.share", "match-win-share")) back();
            back();
        }
        expect("DashboardTwoTeamCell.footer", "BottomSheetController", "footer-last-day");
        back();
        // The next matchday's card, a screenful down: its sheet of the probable line-ups.
        for (int i = 0; i < 4 && !run("dump").shows("Prossima giornata"); ++i)
            run("scroll DashboardController.collectionView 300");
        expect("Prossima giornata", "BottomSheetController", "footer-next-day");
        back();
        run("scroll DashboardController.collectionView -5000");
        run("wait 1");
    }
};

TEST_P(DashboardWalk, TheHomePopupsAndSheetsLookAsExpected) {
    shirtShopOn();
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    headerPopups();
    shirtPopup();
    matchCards();
    news();
    compareOrWrite("dashboard", 5);
}

DROVO_LOOKS_WALK(DashboardWalk);

} // namespace
} // namespace drovo::tour
