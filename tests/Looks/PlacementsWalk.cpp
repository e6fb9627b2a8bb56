// Placements the screens are given on purpose, each of which the look check
// must pass clean at both sizes: the home (on the tablet its two columns, the
// shorter one with bare background below it) and, the matchday under way, a
// live match's pitch with the "Altre partite" button floating over it, at
// its top and scrolled under the button. The expected list of this walk is
// empty: a fault found on any of them fails it.
#include <string>

#include "Looks/PlayWalk.hpp"

namespace drovo::tour {
namespace {

class PlacementsWalk : public PlayWalk {
public:
    PlacementsWalk() : PlayWalk(matchdayUnderWay()) {}

protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        // The home's columns: on the tablet the form card's column ends well
        // above the matches' column, the gap below it bare.
        if (size() == "tablet") {
            const Screen home = run("dump");
            EXPECT_FALSE(home.linesWith("Forma").empty()) << home.text;
            EXPECT_FALSE(home.linesWith("DashboardTwoTeamCell (").empty()) << home.text;
        }
        check("home-columns");
        // The live match's pitch under its floating "Altre partite".
        ASSERT_TRUE(go("Calendario") && go("Demo FC", 3)) << run("dump").text;
        if (run("dump").shows("Vai al live")) go("Vai al live", 3);
        ASSERT_EQ(shown(), "MatchDetailTabBarController") << run("dump").text;
        go("match_detail_field_tabbar_icon");
        const Screen pitch = run("dump");
        const auto floating = pitch.linesWith("#MatchDetailOtherMatchesFloatingView.container");
        ASSERT_FALSE(floating.empty()) << pitch.text;
        EXPECT_EQ(floating.front().find("[hidden]"), std::string::npos) << "the button floats over the live pitch";
        EXPECT_TRUE(pitch.shows("Altre partite")) << pitch.text;
        check("pitch-other-matches");
        // Scrolled, the pitch passes under the floating button.
        run("scroll MatchDetailFieldController.collectionView 400");
        run("wait 1");
        check("pitch-other-matches-scrolled");
        run("scroll MatchDetailFieldController.collectionView 3000");
        run("wait 1");
        check("pitch-other-matches-end");
        backToTabs();
    }
};

TEST_P(PlacementsWalk, ThePlacementsGivenOnPurposePassClean) {
    walk();
    compareOrWrite("placements", 3);
}

DROVO_LOOKS_WALK(PlacementsWalk);

} // namespace
} // namespace drovo::tour
