// The team's editors: the user's team's page with its sheets, the shirt
// editor's four tabs and its saving, the logo editor's, the team page's roster
// state, the statistics' team drop-down, and the credits with their sheet for
// every team.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class TeamsEditorsWalk : public LooksWalk {
protected:
    void back() {
        program().run("back");
        run("wait 1");
    }

    // The editor's tabs along its bottom, by their identifiers.
    std::vector<std::string> bottomTabs() {
        std::vector<std::string> out;
        for (const auto& line : run("dump").linesWith("BottomTextButton #")) {
            const auto hash = line.find('#');
            out.push_back(line.substr(hash + 1, line.find(' ', hash) - hash - 1));
        }
        return out;
    }

    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        // The user's team, from the home's header (a header of its own on the tablet).
        std::string gear;
        for (const auto& id : tabs.identifiers())
            if (id.size() > 15 && id.compare(id.size() - 15, 15, ".settingsButton") == 0) gear = id;
        ASSERT_FALSE(gear.empty()) << "the home's header shows no settings button\n" << tabs.text;
        ASSERT_TRUE(go(gear));
        check("edit-team");
        if (go("EditMyTeamController.secondCoachButton", 1)) {
            check("edit-team-second-coach");
            back();
        }
        if (go("EditMyTeamController.editLogo", 1)) {
            check("edit-team-logo-choice");
            if (go("Componi", 2)) {
                check("logo-editor");
                for (const auto& tab : bottomTabs())
                    if (go(tab, 1)) check("logo-editor-" + tab);
                back();
            } else {
                back();
            }
        }
        if (go("EditMyTeamController.editLogo", 1) && go("Galleria", 2)) {
            check("logo-photo");
            back();
        }
        if (go("EditMyTeamController.editShirt", 2)) {
            check("shirt-editor");
            const auto shirtTabs = bottomTabs();
            EXPECT_GE(shirtTabs.size(), 4u) << "the shirt editor's tabs";
            for (auto tab = shirtTabs.rbegin(); tab != shirtTabs.rend(); ++tab)
                if (go(*tab, 1)) check("shirt-editor-" + *tab);
            if (go("ShirtLogoEditorCell.container", 1) && go("EditTeamShirtController.done", 2)) {
                check("shirt-editor-save");
                back();
            }
            back();
        }
        backToTabs();
        // The team's page and its roster's state.
        if (go("Squadre") && go("Demo FC", 3) && go("TeamDetailController.rosterArea", 2)) {
            check("team-roster-state");
            back();
        }
        backToTabs();
        // The statistics' choice of a team, a drop-down over the page.
        if (openFromMenu("Statistiche") && go("PRESENZE", 3) && go("StatisticsPlayersController.changeTeam", 1)) {
            check("statistics-team-choice");
            back();
        }
        backToTabs();
        // The credits of every team and the sheet that adds to them all.
        if (openFromMenu("Crediti")) {
            check("credits");
            if (go("Aggiungi a tutti", 2)) {
                check("credits-add-to-all");
                back();
            }
        }
        backToTabs();
    }
};

TEST_P(TeamsEditorsWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("teams-editors", 5);
}

DROVO_LOOKS_WALK(TeamsEditorsWalk);

} // namespace
} // namespace drovo::tour
