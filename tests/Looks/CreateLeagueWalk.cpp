// Creating a league past its forms' first look: the private form's refusal of
// an empty name, the league created and its set-up checklist, the
// participants' passphrase page, the new league's home; and the open league's
// form with its refusal, its location on the map and the place search.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class CreateLeagueWalk : public ScreensWalk {
protected:
    // From the side menu to the create-league choice.
    void toTheChoice() {
        go("MainTabBar.sideMenu", 1);
        ASSERT_TRUE(go("SideMenu.addLeague", 2)) << run("dump").text;
        ASSERT_TRUE(go("JoinLeague.create", 2)) << run("dump").text;
        ASSERT_EQ(run("dump").name(), "JoinChoiceController");
    }

    void openLeague() {
        toTheChoice();
        ASSERT_TRUE(expect("JoinChoice.public", "CreateOpenLeagueFormController", "open-league"));
        // Proceeding with nothing filled in is refused.
        program().run("scroll CreateOpenLeague.scroll 2000");
        if (go("CreateOpenLeague.proceed", 1)) {
            check("open-league-refused");
            if (run("dump").name() == "AlertController") go("Annulla", 1);
        }
        program().run("scroll CreateOpenLeague.scroll -2000");
        if (expect("CreateOpenLeague.locationButton", "MapSelectionController", "open-league-map")) {
            run("type MapSelection.search Tor");
            run("wait 2");
            check("open-league-map-search");
            const auto places = run("dump").linesWith("LocationAutocompleteCell ");
            if (!places.empty() && go("Torino (TO), Piemonte, Italia", 2)) check("open-league-map-place");
            if (!go("MapSelection.confirm", 2)) back();
            check("open-league-located");
        }
        if (go("CreateOpenLeague.dateButton", 1)) {
            check("open-league-date");
            if (run("dump").name() != "CreateOpenLeagueFormController") back();
        }
        toTabs();
    }

    void privateLeague() {
        toTheChoice();
        ASSERT_TRUE(expect("JoinChoice.private", "CreateLeagueFormController", "create-league"));
        // A Velandra league's two role rows in place of the classic four, then back.
        if (go("Velandra", 1)) {
            program().run("scroll CreateLeague.scroll 300");
            run("wait 1");
            check("create-league-velandra");
            program().run("scroll CreateLeague.scroll -300");
            go("Classic", 1);
        }
        // No name: the form says so.
        ASSERT_TRUE(go("CreateLeague.proceed", 1));
        check("create-league-refused");
        go("Annulla", 1);
        // The name is checked against the others before it counts.
        run("type CreateLeague.leagueName Lega della Passeggiata");
        run("wait 2");
        run("type CreateLeague.teamName Passeggiata FC");
        run("type CreateLeague.coachName Mister Passo");
        ASSERT_TRUE(expect("CreateLeague.proceed", "SetupLeagueController", "setup-league", 3));
        if (expect("SetupLeague.step0", "ParticipantsController", "setup-participants")) {
            if (go("Parola d'ordine", 2)) {
                check("passphrase");
                run("type Passphrase.field passo");
                go("Passphrase.enable", 2);
                check("passphrase-short");
                run("type Passphrase.field segreto");
                go("Passphrase.set", 2);
                EXPECT_EQ(checkAfterTopToast("passphrase-set"), "Parola d'ordine impostata");
            }
            back();
        }
        // The new league's home, once the warning that may stand over it is closed.
        if (go("SetupLeague.skip", 3)) {
            check("new-league-first");
            if (run("dump").name() != "MainTabBarController") {
                back();
                check("new-league-home");
            }
        }
        toTabs();
    }
};

TEST_P(CreateLeagueWalk, TheCreateLeagueFormsSetupAndPassphraseLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    openLeague();
    privateLeague();
    compareOrWrite("create-league", 10);
}

DROVO_LOOKS_WALK(CreateLeagueWalk);

} // namespace
} // namespace drovo::tour
