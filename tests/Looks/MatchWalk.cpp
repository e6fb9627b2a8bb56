// A match's detail (its pitch and its list) before, during and after the live
// matchday, and the line-up editor with its tabs and its bench.
#include <string>

#include "Looks/LooksWalk.hpp"
#include "SampleBackend/Season.hpp"

namespace drovo::tour {
namespace {

class MatchWalk : public LooksWalk {
protected:
    MatchWalk() = default;
    explicit MatchWalk(sample::SampleBackend::Options options) : LooksWalk(std::move(options)) {}

    // The match (the home's last-match card before the matchday, the
    // calendar's current match during it): its pitch, then its list.
    void match(const std::string& when, bool live) {
        const bool opened = live ? go("Calendario") && go("Demo FC", 3) : go("Dinamo Pizzeria", 3);
        if (!opened) {
            ADD_FAILURE() << "no match to open " << when << "\n" << run("dump").text;
            return;
        }
        EXPECT_EQ(run("dump").name(), "MatchDetailTabBarController");
        // The match reopens on the tab last seen: the pitch is chosen first.
        if (!go("match_detail_field_tabbar_icon")) ADD_FAILURE() << "the match has no pitch tab " << when;
        check("match-pitch-" + when);
        // Each tab scrolled to its end, under the band floating at its foot.
        atTheEnd("MatchDetailFieldController.collectionView", "match-pitch-end-" + when);
        if (go("match_detail_list_tabbar_icon")) {
            check("match-list-" + when);
            // Scrolled a little first: the bench's pills follow the rows.
            run("scroll MatchDetailListController.collectionView 400");
            run("wait 1");
            check("match-list-scrolled-" + when);
            atTheEnd("MatchDetailListController.collectionView", "match-list-end-" + when);
        } else {
            ADD_FAILURE() << "the match has no list tab " << when;
        }
        backToTabs();
        if (live) go("Home");
    }

    void atTheEnd(const std::string& list, const std::string& step) {
        run("scroll " + list + " 5000");
        run("wait 1");
        check(step);
    }

    // The editor from the dashboard, each of its tabs, and its bench below the pitch.
    void editor() {
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        if (!go("Schiera la formazione", 3)) {
            ADD_FAILURE() << "the dashboard offers no line-up editor\n" << run("dump").text;
            return;
        }
        EXPECT_EQ(run("dump").name(), "SetLineupController");
        check("lineup");
        // What the menu's entries open, each back to the editor: the first
        // always on screen, the next one where the screen is wide enough or a
        // swipe of the menu brings it.
        for (const char* entry : {"Probabili formazioni", "Infermeria"}) {
            const bool required = entry == std::string("Probabili formazioni");
            // An entry past the screen's side comes into view with a swipe of the menu.
            bool opened = go(entry);
            if (!opened) {
                program().run("scroll SetLineupController.menuCollectionView -300 0");
                run("wait 1");
                opened = go(entry);
            }
            if (!opened) {
                if (required) ADD_FAILURE() << "the editor's menu has no \"" << entry << "\"";
                continue;
            }
            check(std::string("lineup-") + entry);
            for (int i = 0; i < 3 && run("dump").name() != "SetLineupController"; ++i) program().run("back");
            run("wait 1");
        }
        // The bench under the pitch.
        run("scroll SetLineupController.scrollView 2000");
        run("wait 1");
        check("lineup-bench");
        backToTabs();
    }

    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        match("before", false);
        editor();
        // The matchday kicks off half an hour after the back-end started.
        run("wait 1900");
        match("live", true);
    }
};

TEST_P(MatchWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("match", 7);
}

DROVO_LOOKS_WALK(MatchWalk);

// The same match once the matchday is over (its last match ended, the next
// not started): its pitch and its list, then opened live.
class AfterTheMatchdayWalk : public MatchWalk {
public:
    AfterTheMatchdayWalk() : MatchWalk(matchdayOver()) {}

protected:
    static sample::SampleBackend::Options matchdayOver() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -(sample::Season::liveMinutes + 15);
        return options;
    }

    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        match("after", true);
        if (!go("Calendario") || !go("Demo FC", 3) || !go("Vai al live", 3)) {
            ADD_FAILURE() << "the match after the matchday does not open live\n" << run("dump").text;
            return;
        }
        // The probable line-ups' promotion, when it shows, is the live walk's.
        for (int i = 0; i < 2 && run("dump").name() != "MatchDetailTabBarController"; ++i) program().run("back");
        run("wait 1");
        go("match_detail_field_tabbar_icon");
        check("live-pitch-after");
        atTheEnd("MatchDetailFieldController.collectionView", "live-pitch-end-after");
        if (go("match_detail_list_tabbar_icon")) atTheEnd("MatchDetailListController.collectionView", "live-list-end-after");
        backToTabs();
    }
};

TEST_P(AfterTheMatchdayWalk, TheMatchAfterItsMatchdayLooksAsExpected) {
    walk();
    compareOrWrite("match-after", 5);
}

DROVO_LOOKS_WALK(AfterTheMatchdayWalk);

} // namespace
} // namespace drovo::tour
