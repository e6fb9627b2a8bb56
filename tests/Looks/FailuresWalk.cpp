// The league's screens when the back-end fails their requests (its server
// answers 500): the notices, documents, activity log and inbox, the hall of
// fame, the statistics and the public leagues' showcase, each as it tells the
// failure, at both sizes.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class FailuresWalk : public ScreensWalk {
protected:
    // The requests of the screens below, failed from now on.
    void serverDown() {
        for (const char* path :
             {"/v1_legaComunicazioni/lista", "/v1_legaDocumenti/lista", "/v1_legadiario/lista", "/v1_messaggi/lista",
              "/v1_legaAlbo/Stagioni", "/v1_LegaAlbo/Palmares", "/v1_Statistiche/Statistiche", "/v1_Statistiche/TopTeam",
              "/v1_statistiche/confronto", "/v3_lega/drovopubbliche"})
            backend().server().route(path, test::Route(500, {}, "<html><body>Internal Server Error</body></html>", "text/html"));
    }

    void menuEntries() {
        for (const char* entry : {"Comunicazioni", "Documenti", "Registro attività", "Albo d'oro"}) {
            // Each tells the failure in the top toast, which slides over the bar
            // by design and leaves by itself: the screen is read as it stays.
            if (!openFromMenu(entry)) continue;
            waitForTopToastGone();
            check(std::string("failed-") + entry);
            toTabs();
        }
        for (const char* page : {"PRESENZE", "TOPTEAM", "CONFRONTI"}) {
            if (!openFromMenu("Statistiche")) return;
            if (go(page, 3)) check(std::string("failed-statistics-") + page);
            toTabs();
        }
    }

    void inboxAndShowcase() {
        if (go("MainTabBar.bell", 3)) {
            EXPECT_EQ(checkAfterTopToast("failed-inbox"),
                      "Il server non ha potuto rispondere alla richiesta: riprova più tardi.");
            toTabs();
        }
        go("MainTabBar.sideMenu", 1);
        ASSERT_TRUE(go("SideMenu.addLeague", 2)) << run("dump").text;
        ASSERT_TRUE(go("JoinLeague.enter", 2)) << run("dump").text;
        if (go("JoinChoice.public", 3)) {
            if (run("dump").name() == "LeagueShowcaseTutorialController") go("LeagueShowcaseTutorial.confirm", 1);
            check("failed-showcase");
        }
        toTabs();
    }
};

TEST_P(FailuresWalk, TheLeaguesScreensTellAFailedRequestAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    serverDown();
    menuEntries();
    inboxAndShowcase();
    compareOrWrite("failures", 8);
}

DROVO_LOOKS_WALK(FailuresWalk);

} // namespace
} // namespace drovo::tour
