// The probable line-ups, as the next matchday's card opens them: the first
// match's line-ups down to the duels, another match, the last match's news, a
// player's card from a line-up; and the medical list from the side menu.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class ProbableLineupsWalk : public ScreensWalk {
protected:
    void probableLineups() {
        for (int i = 0; i < 4 && !run("dump").shows("Prossima giornata"); ++i)
            run("scroll DashboardController.collectionView 300");
        ASSERT_TRUE(go("Prossima giornata", 2)) << "no next matchday's card on the home tab\n" << run("dump").text;
        ASSERT_TRUE(expect("Probabili", "ProbableLineupsController", "probable-lineups", 3));
        // Down to the line-ups' footer, whose button opens the last match's news.
        bool news = false;
        for (int i = 1; i <= 6 && !news; ++i) {
            const Screen shown = run("scroll ProbableLineups.collectionView 300");
            if (i == 1) check("probable-lineups-middle");
            news = !shown.identifiers("ProbableLineupsPlayersFooter.button").empty();
        }
        EXPECT_TRUE(news) << "no news button under the line-ups\n" << run("dump").text;
        if (news && expect("ProbableLineupsPlayersFooter.button", "ProbableLineupsNewsController", "probable-news")) {
            // The news closes by its own button, back onto the line-ups.
            EXPECT_TRUE(go("ProbableLineupsNews.close", 1)) << run("dump").text;
            const Screen after = run("dump");
            EXPECT_EQ(after.name(), "ProbableLineupsController") << after.text;
            if (after.name() == "ProbableLineupsNewsController") back();
        }
        run("scroll ProbableLineups.collectionView 5000");
        check("probable-lineups-end");
        run("scroll ProbableLineups.collectionView -5000");
        run("wait 1");
        // Another match of the matchday, from the strip of matches.
        const auto matches = run("dump").linesWith("#ProbableLineupsMatchCell.containerView ");
        if (matches.size() > 1) {
            run("swipe ProbableLineups.matchesCollectionView left");
            run("wait 1");
            check("probable-lineups-strip");
        }
        const auto players = run("dump").identifiers("ProbableLineupsPlayersCell.homePlayerButton");
        if (!players.empty() && go(players.front(), 3)) {
            const Screen card = run("dump");
            EXPECT_EQ(card.name(), "PlayerDetailController") << card.text;
            check("probable-player");
            back();
        }
        toTabs();
    }

    void medical() {
        if (!openFromMenu("Infermeria")) return;
        const Screen list = run("dump");
        EXPECT_EQ(list.name(), "MedicalListController") << list.text;
        check("medical");
        // Each of its filters in turn.
        for (const char* filter : {"MedicalList.indoubtButton", "MedicalList.bannedButton", "MedicalList.unavailableButton"})
            if (go(filter, 1)) check(std::string("medical-") + filter);
        toTabs();
    }
};

TEST_P(ProbableLineupsWalk, TheProbableLineupsAndTheMedicalListLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    probableLineups();
    medical();
    compareOrWrite("probable-lineups", 6);
}

DROVO_LOOKS_WALK(ProbableLineupsWalk);

} // namespace
} // namespace drovo::tour
