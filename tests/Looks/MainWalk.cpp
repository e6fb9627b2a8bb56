// The screens of the onboarding and login, the tab bar's tabs and buttons, and
// every entry of the side menu.
#include <algorithm>
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class MainWalk : public LooksWalk {
protected:
    void walk() {
        const Screen tabs = loginChecking(true);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        check("home");
        // The home tab before the matchday, down to the end of its last card (the apps card).
        bool last = false, end = false;
        for (int i = 1; i <= 14 && !end; ++i) {
            run("scroll DashboardController.collectionView 400");
            const Screen shown = run("wait 1");
            check("home-" + std::to_string(i));
            end = last;
            last = last || !shown.identifiers("DashboardAppsCell.").empty();
        }
        EXPECT_TRUE(end) << "the home tab's end was not reached\n" << run("dump").text;
        run("scroll DashboardController.collectionView -5000");
        run("wait 1");
        searchProbableLineups();
        run("scroll DashboardController.collectionView -5000");
        run("wait 1");
        // Each tab, then the side menu and each of its entries.
        std::vector<std::string> tabTitles;
        for (const auto& line : tabs.linesWith("TabBar "))
            for (auto q = line.find('"'); q != std::string::npos; q = line.find('"', line.find('"', q + 1) + 1))
                tabTitles.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
        for (std::size_t i = 1; i < tabTitles.size(); ++i)
            if (go(tabTitles[i])) check("tab-" + tabTitles[i]);
        if (!tabTitles.empty()) go(tabTitles[0]);
        // The bar's buttons' screens.
        for (const auto& button : tabs.identifiers("MainTabBar.")) {
            if (button == "MainTabBar.sideMenu") continue;
            if (go(button)) check(button);
            backToTabs();
        }
        // The side menu, and each of its entries (its rows past the first screenful too).
        go("MainTabBar.sideMenu", 1);
        check("sidemenu");
        std::vector<std::string> entries;
        for (const Screen& menu : {run("dump"), run("scroll SideMenu.table 2000")})
            for (const auto& entry : menuEntries(menu))
                if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
        program().run("back");
        backToTabs();
        for (const auto& entry : entries) {
            if (isLeaving(entry)) continue;
            if (!openFromMenu(entry)) continue;
            check("menu-" + entry);
            backToTabs();
        }
    }

    // The search bar under the probable line-ups' title (the next matchday's
    // card opens them): a text too short, then players found.
    void searchProbableLineups() {
        for (int i = 0; i < 4 && !run("dump").shows("Prossima giornata"); ++i)
            run("scroll DashboardController.collectionView 300");
        if (!go("Prossima giornata", 2) || !go("Probabili", 3)) {
            ADD_FAILURE() << "no probable line-ups from the home\n" << run("dump").text;
            return;
        }
        run("type ProbableLineupsController.searchBar Sa");
        run("wait 1");
        check("probable-lineups-search-short");
        run("type ProbableLineupsController.searchBar nt");
        run("wait 2");
        check("probable-lineups-search");
        backToTabs();
    }

    // The first text of each entry row of the side menu.
    static std::vector<std::string> menuEntries(const Screen& menu) {
        std::vector<std::string> out;
        bool inRow = false;
        for (const auto& line : menu.shownLines()) {
            if (line.find("SideMenuCell ") != std::string::npos) {
                inRow = true;
                continue;
            }
            const auto q = line.find('"');
            if (inRow && q != std::string::npos) {
                out.push_back(line.substr(q + 1, line.find('"', q + 1) - q - 1));
                inRow = false;
            }
        }
        return out;
    }

    // An entry that ends the session (the walk stays logged in).
    static bool isLeaving(const std::string& entry) { return entry == "Logout" || entry == "Esci"; }
};

TEST_P(MainWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("main", 8);
}

DROVO_LOOKS_WALK(MainWalk);

} // namespace
} // namespace drovo::tour
