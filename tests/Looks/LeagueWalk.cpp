// The current league's screens past the side menu's entries: the
// participants' three tabs (the list, the invitations, the passphrase), a
// participant's sheet, the league profile's actions, and the ways into another
// league from the side menu: the invitation code (a wrong one too), the
// passphrase, the public leagues' showcase with a league's detail, and the
// form of the team a new league's seat asks for.
#include <filesystem>
#include <string>

#include "Looks/LooksWalk.hpp"
#include "support/FixturesDir.hpp"

namespace drovo::tour {
namespace {

class LeagueWalk : public LooksWalk {
protected:
    void back() {
        program().run("back");
        run("wait 1");
    }

    void walk() {
        // A few pictures in the photo library, for the logo's "Galleria".
        std::filesystem::create_directories(dataFolder() / "Photos");
        for (int i = 1; i <= 8; ++i)
            std::filesystem::copy_file(test::fixturesDir() + "/ui/sample-3x2.png",
                                       dataFolder() / "Photos" / ("foto-" + std::to_string(i) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        if (openFromMenu("Partecipanti")) {
            check("participants");
            if (go("Inviti")) {
                check("participants-invites");
                run("type Invites.email non-un-indirizzo");
                if (go("Invites.send", 2)) check("participants-invites-wrong-address");
                run("wait 3");
                run("clear Invites.email");
                run("type Invites.email amico@example.org");
                go("Invites.send", 3);
                run("wait 3");
                // A waiting invitation's menu: a bottom sheet of its actions.
                if (go("WaitingInvites.menu", 2)) {
                    check("participants-invites-menu");
                    back();
                }
            }
            if (go("Parola d'ordine")) check("participants-passphrase");
        }
        backToTabs();
        if (openFromMenu("Profilo lega")) {
            check("league-profile");
            for (const char* action : {"LeagueProfile.teams", "LeagueProfile.competitions", "LeagueProfile.edit"}) {
                if (!go(action)) continue;
                check(std::string("league-profile-") + action);
                back();
            }
            // The logo from the photo library, and the logo shared.
            if (go("LeagueProfile.edit") && go("Galleria", 2)) {
                check("league-profile-photo-library");
                back();
            }
            if (go("LeagueProfile.share", 2)) {
                check("league-profile-share");
                back();
            }
        }
        backToTabs();
        // Another league: by its code, its passphrase, or from the showcase.
        program().run("tap MainTabBar.sideMenu");
        run("wait 1");
        if (go("SideMenu.addLeague")) {
            check("join-league");
            if (go("JoinLeague.enter")) {
                check("join-choice");
                if (go("JoinChoice.private")) {
                    check("enter-league-invite");
                    run("type EnterLeagueInvite.code ZZZZZZZZZZ");
                    if (go("EnterLeagueInvite.proceed", 3)) check("enter-league-invite-wrong");
                    if (go("Parola d'ordine")) {
                        check("enter-league-passphrase");
                        run("type EnterLeaguePassphrase.league Lega Aperta");
                        run("type EnterLeaguePassphrase.passphrase sbagliata");
                        if (go("EnterLeaguePassphrase.proceed", 3)) check("enter-league-passphrase-wrong");
                    }
                    back();
                }
                if (go("JoinChoice.public", 3)) {
                    check("showcase-tutorial");
                    if (go("LeagueShowcaseTutorial.confirm", 1)) {
                        check("showcase-list");
                        if (go("LeaguesShowcaseList.filter", 2)) {
                            check("showcase-filter");
                            back();
                        }
                        if (go("Lega Aperta", 3)) {
                            check("showcase-detail");
                            back();
                        }
                    }
                    back();
                }
                // Last, as it joins the open league: the right code leads to
                // the new team's form.
                if (go("JoinChoice.private")) {
                    run("type EnterLeagueInvite.code APERTA0011");
                    if (go("EnterLeagueInvite.proceed", 4)) {
                        check("create-team");
                        // Created, the team's shirt has no sponsor yet: the warning leads to the editor.
                        program().run("type CreateTeamController.teamName.field Nuova Squadra");
                        program().run("type CreateTeamController.coachName.field Nuovo Mister");
                        if (go("CreateTeamController.proceed", 4)) {
                            check("create-team-sponsor-warning");
                            if (go("SponsorWarning.proceed", 2)) check("create-team-shirt-editor");
                        }
                    }
                }
            }
        }
    }
};

TEST_P(LeagueWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("league", 8);
}

DROVO_LOOKS_WALK(LeagueWalk);

} // namespace
} // namespace drovo::tour
