// The current league's screens past the side menu's entries: the
// participants' three tabs (the list, the invitations with a waiting one's
// menu and its code shared, the passphrase), a participant's sheet, the
// league profile's actions (a photo of the library cropped and confirmed as
// its logo), and the ways into another
// league from the side menu: the invitation code (a wrong one too), the
// passphrase, the public leagues' showcase with a league's detail, and the
// form of the team a new league's seat asks for.
#include <string>

#include "Looks/LooksWalk.hpp"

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
        fillPhotoLibrary();
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        if (openFromMenu("Partecipanti")) {
            check("participants");
            if (go("Inviti")) {
                check("participants-invites");
                run("type Invites.email non-un-indirizzo");
                if (go("Invites.send", 2)) {
                    EXPECT_EQ(checkAfterTopToast("participants-invites-wrong-address"), "Indirizzo e-mail non valido");
                }
                run("clear Invites.email");
                run("type Invites.email amico@example.org");
                go("Invites.send", 3);
                run("wait 3");
                // A waiting invitation's menu: a bottom sheet of its actions.
                if (go("WaitingInvites.menu", 2)) {
                    check("participants-invites-menu");
                    // Its code shared: the share sheet's preview holds the whole message.
                    if (go("Condividi", 2)) check("participants-invites-share");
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
            // A photo picked, cropped to the circle and confirmed: the flow
            // closes on the profile, which shows the new logo.
            if (go("LeagueProfile.edit") && go("Galleria", 2)) {
                check("league-profile-photo-library");
                if (go("PhotoLibrary.photo", 2)) {
                    check("league-profile-photo-crop");
                    if (go("ImageCrop.choose", 2)) {
                        EXPECT_EQ(run("dump").name(), "LPLoadPhotoController");
                        check("league-profile-photo-confirm");
                        go("LPLoadPhoto.confirm", 3);
                    }
                }
                const Screen profile = run("dump");
                EXPECT_EQ(profile.name(), "LeagueProfileController") << profile.text;
                check("league-profile-new-logo");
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
                    if (go("EnterLeagueInvite.proceed", 3)) {
                        EXPECT_EQ(checkAfterTopToast("enter-league-invite-wrong"), "Codice d'invito non valido");
                    }
                    if (go("Parola d'ordine")) {
                        check("enter-league-passphrase");
                        run("type EnterLeaguePassphrase.league Lega Aperta");
                        run("type EnterLeaguePassphrase.passphrase sbagliata");
                        if (go("EnterLeaguePassphrase.proceed", 3)) {
                            EXPECT_EQ(checkAfterTopToast("enter-league-passphrase-wrong"), "Parola d'ordine non corretta");
                        }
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
