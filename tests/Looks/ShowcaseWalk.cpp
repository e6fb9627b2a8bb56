// The public leagues' showcase: its tutorial over the list, the list, the
// filters with a place searched and chosen, the filtered list, a league's
// detail and its sign-up; and the entry by invitation or passphrase.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class ShowcaseWalk : public ScreensWalk {
protected:
    void showcase() {
        go("MainTabBar.sideMenu", 1);
        ASSERT_TRUE(go("SideMenu.addLeague", 2)) << run("dump").text;
        ASSERT_TRUE(go("JoinLeague.enter", 2)) << run("dump").text;
        check("enter-choice");
        ASSERT_TRUE(go("JoinChoice.public", 3)) << run("dump").text;
        const Screen tutorial = run("dump");
        if (tutorial.name() == "LeagueShowcaseTutorialController") {
            check("showcase-tutorial");
            go("LeagueShowcaseTutorial.confirm", 1);
        }
        const Screen list = run("dump");
        ASSERT_EQ(list.name(), "LeaguesShowcaseListController") << list.text;
        check("showcase");
        program().run("scroll LeaguesShowcaseList.table 2000");
        run("wait 1");
        check("showcase-end");
        if (expect("LeaguesShowcaseList.filter", "LeaguesShowcaseFilterController", "showcase-filter")) {
            program().run("scroll LeaguesShowcaseFilter.scroll 2000");
            run("wait 1");
            check("showcase-filter-end");
            program().run("scroll LeaguesShowcaseFilter.scroll -2000");
            run("type LeaguesShowcaseFilter.searchField Tor");
            run("wait 2");
            check("showcase-filter-places");
            // Two places whose names take two lines each.
            run("clear LeaguesShowcaseFilter.searchField");
            run("type LeaguesShowcaseFilter.searchField Reg");
            run("wait 2");
            check("showcase-filter-places-long");
            run("clear LeaguesShowcaseFilter.searchField");
            run("type LeaguesShowcaseFilter.searchField Tor");
            run("wait 2");
            if (go("Torino (TO), Piemonte, Italia", 1)) check("showcase-filter-place");
            go("LeaguesShowcaseFilter.done", 2);
            check("showcase-filtered");
        }
        const auto leagues = textsOf(run("dump"), "LeaguesShowcaseListCell.title");
        // A league's detail, and the sign-up it offers: the new team's form.
        if (!leagues.empty() && expect(leagues.front(), "LeaguesShowcaseDetailController", "showcase-detail", 3) &&
            expect("LeaguesShowcaseDetailController.signup", "CreateTeamController", "showcase-signup", 3)) {
            // The form offers no way back: a person leaves it by ending the program.
            restart();
            run("wait 6");
        }
        toTabs();
    }

    // The private entry: the invitation code's and the passphrase's pages.
    void privateEntry() {
        go("MainTabBar.sideMenu", 1);
        ASSERT_TRUE(go("SideMenu.addLeague", 2)) << run("dump").text;
        ASSERT_TRUE(go("JoinLeague.enter", 2)) << run("dump").text;
        ASSERT_TRUE(go("JoinChoice.private", 2)) << run("dump").text;
        check("enter-private");
        toTabs();
    }
};

TEST_P(ShowcaseWalk, TheShowcaseItsFiltersAndDetailLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    showcase();
    privateEntry();
    compareOrWrite("showcase", 8);
}

DROVO_LOOKS_WALK(ShowcaseWalk);

} // namespace
} // namespace drovo::tour
