// The home tab's popups and sheets: the shirt's share screen and the share
// sheet, the competition switch, the won match's card (the back-end's
// "won-match": the demo team won the last matchday), and the two match
// cards' footer sheets (the last matchday's grades, the next one's probable
// line-ups and medical list), and the cup's home with its winner's card;
// with the shirt shop switched on (the back-end's "shirt-shop"), the
// header's shirt popup.
#include <string>

#include "Looks/ScreensWalk.hpp"
#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace {

sample::SampleBackend::Options servingScenario(const char* name) {
    sample::SampleBackend::Options options;
    options.scenario = name;
    return options;
}

// The header's views are named after its kind, which the size chooses.
std::string headerOf(const Screen& screen) {
    return screen.identifiers("DashboardHeaderView.shareButton").empty() ? "DashboardLegaHeaderView." : "DashboardHeaderView.";
}

class DashboardWalk : public ScreensWalk {
public:
    DashboardWalk() : ScreensWalk(servingScenario(sample::scenarios::wonMatch)) {}

protected:
    std::string header() { return headerOf(run("dump")); }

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

    // The cup's home once its winner is named: the winner's card, then back
    // to the league's championship.
    void cupWinner() {
        if (!go(header() + "competitionView", 2)) {
            ADD_FAILURE() << "no competition switch on the home's header\n" << run("dump").text;
            return;
        }
        go("Coppa Demo", 2);
        if (run("dump").name() != "MainTabBarController") back();
        run("wait 2");
        bool shown = false;
        for (int i = 0; i < 6 && !shown; ++i) {
            shown = !run("dump").textsOf("DashboardCompetitionWinCell.team").empty() &&
                    !run("dump").identifiers("DashboardCompetitionWinCell.share").empty();
            if (!shown) run("scroll DashboardController.collectionView 300");
        }
        // The whole card on screen, its share button included.
        run("scroll DashboardController.collectionView 350");
        run("wait 1");
        EXPECT_TRUE(shown) << "the cup's home shows no winner's card\n" << run("dump").text;
        if (shown) check("cup-winner");
        run("scroll DashboardController.collectionView -5000");
        if (go(header() + "competitionView", 2)) {
            go("Campionato Demo", 2);
            if (run("dump").name() != "MainTabBarController") back();
        }
        run("wait 2");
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
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    headerPopups();
    matchCards();
    news();
    cupWinner();
    compareOrWrite("dashboard", 6);
}

DROVO_LOOKS_WALK(DashboardWalk);

// The shirt shop switched on in the back-end's configuration: the header's
// cart opens the shirt popup, which its own button closes.
class ShirtShopWalk : public ScreensWalk {
public:
    ShirtShopWalk() : ScreensWalk(servingScenario(sample::scenarios::shirtShop)) {}
};

TEST_P(ShirtShopWalk, TheShirtPopupLooksAsExpected) {
    ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
    const std::string header = headerOf(run("dump"));
    ASSERT_TRUE(go(header + "buyShirtButton", 2)) << "no cart on the home's header\n" << run("dump").text;
    ASSERT_EQ(run("dump").name(), "DashboardShirtPopupController") << run("dump").text;
    check("shirt-popup");
    ASSERT_TRUE(go("DashboardShirtPopup.noBuy", 2)) << run("dump").text;
    EXPECT_EQ(run("dump").name(), "MainTabBarController") << "the popup's own button leaves it open";
    compareOrWrite("shirt-shop", 1);
}

DROVO_LOOKS_WALK(ShirtShopWalk);

} // namespace
} // namespace drovo::tour
