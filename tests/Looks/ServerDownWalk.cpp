// The game's screens once the server stops answering after the login, as a
// person meets them on a dead network: a match's detail, the calendar, the
// calculation (and a day of it, when its list shows one), the competitions,
// the administrator's line-ups, the penalties and the line-up editor, as each
// tells the failure.
#include <string>

#include "Looks/PlayWalk.hpp"

namespace drovo::tour {
namespace {

class ServerDownWalk : public PlayWalk {
protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        // Everything after the login meets a refused connection.
        backend().server().stop();

        if (visit("Dinamo Pizzeria", "match-pitch", "MatchDetailTabBarController", true, 3)) {
            go("match_detail_field_tabbar_icon");
            check("match-pitch-tab");
            if (go("match_detail_list_tabbar_icon")) check("match-list");
        }
        backToTabs();
        visit("Calendario", "calendar", "MainTabBarController", true, 3);
        go("Home");
        for (const char* entry : {"Calcolo giornate", "Competizioni", "Formazioni", "Penalizzazioni"}) {
            if (!openFromMenu(entry)) continue;
            // The penalties tell the failure in a toast over the bar: the list is checked
            // as it stays, once the toast has gone.
            run(entry == std::string("Penalizzazioni") ? "wait 6" : "wait 2");
            check(std::string("menu-") + entry);
            if (entry == std::string("Calcolo giornate") && go("CalculationCell.day", 3)) check("calculation-day");
            backToTabs();
        }
        // The editor tells the failed load in the top toast, which slides over the
        // bar by design and leaves by itself: the editor is checked as it stays.
        if (openEditor()) {
            waitForTopToastGone();
            check("lineup");
        }
        backToTabs();
    }
};

TEST_P(ServerDownWalk, TheGamesScreensTellTheFailureOfAServerDown) {
    walk();
    compareOrWrite("server-down", 8);
}

DROVO_LOOKS_WALK(ServerDownWalk);

} // namespace
} // namespace drovo::tour
