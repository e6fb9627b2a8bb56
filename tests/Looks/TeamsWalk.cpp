// The screens behind the teams, standings and players that the main walk does
// not open: a team's detail and its pages, a player's card, and the pages of
// the statistics.
#include <string>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class TeamsWalk : public LooksWalk {
protected:
    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        // The user's team, its roster and its calendar.
        ASSERT_TRUE(go("Squadre"));
        if (go("Demo FC", 3)) {
            check("team");
            if (go("Calendario e risultati")) check("team-calendar");
        }
        backToTabs();
        // A player's card from the players list.
        program().run("tap MainTabBar.sideMenu");
        run("wait 1");
        if (go("Lista giocatori")) {
            const auto listed = run("dump").linesWith("PlayersListCell.nameLabel");
            ASSERT_FALSE(listed.empty()) << "the players list shows no player";
            const auto& line = listed.front();
            const auto q = line.find('"');
            ASSERT_NE(q, std::string::npos) << line;
            if (go(line.substr(q + 1, line.find('"', q + 1) - q - 1), 3)) check("player-card");
        }
        backToTabs();
        // Each page of the statistics.
        for (const char* page : {"CONFRONTI", "TOPTEAM", "PRESENZE", "PUNTI", "EVENTI"}) {
            if (!openFromMenu("Statistiche")) return;
            if (go(page, 3)) check(std::string("statistics-") + page);
            backToTabs();
        }
    }
};

TEST_P(TeamsWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("teams", 7);
}

DROVO_LOOKS_WALK(TeamsWalk);

} // namespace
} // namespace drovo::tour
