// What a match's detail opens beyond its pitch and its list: the share
// picture, the compact pitch and list, the selection of another match with
// its league and competition menus, the legend, the selfie tab with a photo of
// the library over the match shared; and, with the
// matchday under way, the probable line-ups' promotion (the back-end's
// "probable-promo" switches it on), the favourites of the selection, the live
// legend, the simulator with a player left out, the live Serie A tab and a
// club match's line-ups; the simulator of a live match whose teams set no
// line-up (the back-end's "no-lineups"); and the opponent's bell with the
// notifications refused on the phone (the program's --notifications denied);
// and, each once more on a second start over the stored data, the list tab
// scrolled to its bench.
#include <string>
#include <vector>

#include "Looks/PlayWalk.hpp"
#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace {

constexpr const char* match = "MatchDetailTabBarController";

// The matchday under way, the back-end on the scenario.
sample::SampleBackend::Options underWayIn(const char* scenario) {
    auto options = PlayWalk::matchdayUnderWay();
    options.scenario = scenario;
    return options;
}

class PlayedMatchWalk : public PlayWalk {
protected:
    void walk() {
        fillPhotoLibrary();
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        // The last match, from the home's card.
        ASSERT_TRUE(go("Dinamo Pizzeria", 3) && shown() == match) << run("dump").text;
        go("match_detail_field_tabbar_icon");
        if (visit("MatchDetailNavigationBarCell.share", "share-pitch", "MatchDetailShareController")) backTo(match);
        compact("pitch");
        selection();
        // The legend under the bench.
        run("scroll MatchDetailFieldController.collectionView 3000");
        run("wait 1");
        if (visit("MatchDetailLegendSupplementaryView", "legend", "MatchDetailLegendController", true, 1)) backTo(match);
        // The list's share picture, and the list compacted.
        if (go("match_detail_list_tabbar_icon")) {
            if (visit("MatchDetailNavigationBarCell.share", "share-list", "MatchDetailShareController")) backTo(match);
            compact("list");
            // The list's end: the final totals on their boxes.
            run("scroll MatchDetailListController.collectionView 5000");
            run("wait 1");
            check("list-end");
        }
        // The selfie tab of a played match, and the library it picks from.
        if (go("match_detail_selfie_tabbar_icon")) {
            check("selfie");
            // A photo of the library over the match's overlay, and shared.
            if (go("MatchDetailSelfieController.pickPhoto")) {
                check("selfie-library");
                if (visit("PhotoLibrary.photo", "selfie-share", "MatchSelfieShareController")) {
                    if (go("MatchSelfieShareController.share", 2)) check("selfie-share-sheet");
                }
            }
        } else {
            ADD_FAILURE() << "the played match has no selfie tab";
        }
        backToTabs();
    }

    // The tab shown in its compact form, then back to the full one (each tab
    // keeps its own).
    void compact(const std::string& tab) {
        if (!visit("MatchDetailNavigationBarCell.compact", tab + "-compact", match, true, 1)) return;
        go("MatchDetailNavigationBarCell.compact", 1);
    }

    // The other matches: the selection, its league and competition menus,
    // and the floating button that opens it too.
    void selection() {
        const char* sheet = "MatchDetailSelectionController";
        if (!visit("MatchDetailNavigationBarCell.title", "selection", sheet)) return;
        if (visit("MatchDetailSelectionCell.container", "selection-leagues", "MatchDetailSelectionMenuController", true, 1))
            backTo(sheet);
        if (visit("Campionato Demo", "selection-competitions", "MatchDetailSelectionMenuController", true, 1)) backTo(sheet);
        backTo(match);
        if (go("MatchDetailOtherMatchesFloatingView.container") && shown() == sheet) backTo(match);
    }
};

TEST_P(PlayedMatchWalk, APlayedMatchsSharingSelectionLegendAndSelfieLookAsExpected) {
    walk();
    listBenchAfterRestart([this] { return go("Dinamo Pizzeria", 3); }, "list-bench-restarted");
    compareOrWrite("match-played", 7);
}

DROVO_LOOKS_WALK(PlayedMatchWalk);

class LiveMatchWalk : public PlayWalk {
public:
    LiveMatchWalk() : PlayWalk(underWayIn(sample::scenarios::probablePromo)) {}

protected:
    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        ASSERT_TRUE(go("Calendario") && go("Demo FC", 3)) << run("dump").text;
        if (run("dump").shows("Vai al live")) go("Vai al live", 3);
        // The live match opens with the probable line-ups' promotion, once.
        if (shown() == "MatchDetailProbablePromoPopupController") {
            check("probable-promo");
            if (!go("MatchDetailProbablePromoPopupController.close", 1)) program().run("back");
            run("wait 1");
        } else {
            ADD_FAILURE() << "the live match showed no probable line-ups' promotion\n" << run("dump").text;
        }
        ASSERT_EQ(shown(), match) << run("dump").text;
        // The selection while matches are live, a match made a favourite.
        if (visit("MatchDetailNavigationBarCell.title", "selection-live", "MatchDetailSelectionController")) {
            visit("MatchDetailSelectionMatchCell.favourite", "selection-favourite", "MatchDetailSelectionController", true, 1);
            backTo(match);
        }
        // The live legend under the bench.
        go("match_detail_field_tabbar_icon");
        run("scroll MatchDetailFieldController.collectionView 3000");
        run("wait 1");
        if (visit("MatchDetailLegendSupplementaryView", "legend-live", "MatchDetailLegendController", true, 1)) backTo(match);
        // The pitch's end under the other-matches button, then the list's.
        run("scroll MatchDetailFieldController.collectionView 3000");
        run("wait 1");
        check("pitch-end-live");
        if (go("match_detail_list_tabbar_icon")) {
            run("scroll MatchDetailListController.collectionView 3000");
            run("wait 1");
            check("list-end-live");
            go("match_detail_field_tabbar_icon");
        }
        // The simulator's button in the header, at the top.
        run("scroll MatchDetailFieldController.collectionView -3000");
        run("wait 1");
        check("pitch-top-live");
        whatIf();
        // The live Serie A tab, and a club match's line-ups.
        if (!go("match_detail_liveSerieA_tabbar_icon")) {
            ADD_FAILURE() << "the live match has no live Serie A tab";
            return;
        }
        check("live-seriea-tab");
        const auto clubs = run("dump").identifiers("LiveSerieACell.homeName");
        ASSERT_FALSE(clubs.empty()) << run("dump").text;
        if (go(clubs.front(), 3) && shown() == "LiveSerieADetailController") {
            // Its score sheet, opened from the fantasy match: the fantasy teams' logos by their players.
            check("club-score-sheet");
            if (go("Formazioni")) {
                check("club-lineups");
                // Scrolled on to the substitutions and the benches, then to the end.
                run("scroll LiveSerieADetailLineups.tableView 600");
                run("wait 1");
                check("club-lineups-scrolled");
                run("scroll LiveSerieADetailLineups.tableView 5000");
                run("wait 1");
                check("club-lineups-end");
            } else ADD_FAILURE() << "the club match has no line-ups tab\n" << run("dump").text;
        } else {
            ADD_FAILURE() << "the club match opens no detail\n" << run("dump").text;
        }
        backToTabs();
    }

    // The simulator with a player still to play left out: his popup
    // switched off, the votes' editor and the result without him.
    void whatIf() {
        const char* results = "MatchDetailSimulatorResultsController";
        const char* edit = "MatchDetailSimulatorEditController";
        if (!go("MatchDetailDoubleTeamHeaderCell.simulator", 3) || shown() != results) {
            ADD_FAILURE() << "the live match opens no simulator\n" << run("dump").text;
            backTo(match);
            return;
        }
        if (!go("MatchDetailSimulatorHeaderView.editButton", 3) || shown() != edit) {
            ADD_FAILURE() << "the simulated result offers no editor\n" << run("dump").text;
            backTo(match);
            return;
        }
        // Players who already played keep their grade: the first one still to play.
        bool popup = false;
        for (int page = 0; page < 4 && !popup; ++page) {
            if (page > 0) {
                run("scroll MatchDetailSimulatorEditController.collectionView 400");
                run("wait 1");
            }
            for (const auto& player : run("dump").identifiers("MatchDetailSimulatorEditPlayersCell.homePlayer."))
                if (go(player, 1) && (popup = shown() != edit)) break;
        }
        if (popup) {
            go("MatchDetailSimulatorSetVotePopupController.deployedPlayerSwitch", 1);
            check("simulator-player-off");
            if (go("MatchDetailSimulatorSetVotePopupController.applyButton", 2)) check("simulator-edit-left-out");
            // Calculated again: the result without him.
            if (!go("MatchDetailSimulatorEditController.calculateButton", 3) || shown() != results) {
                ADD_FAILURE() << "the edited simulation shows no result\n" << run("dump").text;
                backTo(results);
            }
            check("simulator-results-left-out");
        }
        backTo(match);
    }
};

TEST_P(LiveMatchWalk, TheLiveMatchsPromotionSelectionLegendAndSerieALookAsExpected) {
    walk();
    listBenchAfterRestart([this] { return go("Calendario") && go("Demo FC", 3); }, "list-bench-live-restarted");
    compareOrWrite("match-live", 5);
}

DROVO_LOOKS_WALK(LiveMatchWalk);

// The live match of Lega Demo's two teams that set no line-up: its simulator
// says in a toast over the match that there is none to play, and opens nothing.
class UnsetLineupsWalk : public PlayWalk {
public:
    UnsetLineupsWalk() : PlayWalk(underWayIn(sample::scenarios::noLineups)) {}
};

TEST_P(UnsetLineupsWalk, TheSimulatorsToastLooksAsExpected) {
    const auto& season = backend().season();
    const auto& league = season.leagues().front();
    const auto teams = sample::scenarios::teamsWithoutLineup(season, league);
    ASSERT_EQ(teams.size(), 2u);
    const std::string home = league.team(teams[0])->name;
    ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
    ASSERT_TRUE(go("Calendario") && go(home, 3)) << run("dump").text;
    if (run("dump").shows("Vai al live")) go("Vai al live", 3);
    ASSERT_EQ(shown(), match) << run("dump").text;
    check("match-no-lineups");
    ASSERT_TRUE(go("MatchDetailDoubleTeamHeaderCell.simulator", 1)) << run("dump").text;
    const Screen toast = run("dump");
    EXPECT_TRUE(toast.shows("Formazioni non ancora disponibili")) << toast.text;
    EXPECT_EQ(toast.name(), match) << "the simulator opened without line-ups";
    check("simulator-no-lineups");
    compareOrWrite("simulator-no-lineups", 2);
}

DROVO_LOOKS_WALK(UnsetLineupsWalk);

// The notifications refused on the phone: the bell of the live match's
// opponent tells where the setting is, in an alert its "Chiudi" closes.
class RefusedNotificationsWalk : public PlayWalk {
public:
    RefusedNotificationsWalk() : PlayWalk(matchdayUnderWay()) {}
};

TEST_P(RefusedNotificationsWalk, TheOpponentsBellsAlertLooksAsExpected) {
    ASSERT_TRUE(startAndLogIn({"--notifications", "denied"}));
    ASSERT_TRUE(go("Calendario") && go("Demo FC", 3)) << run("dump").text;
    if (run("dump").shows("Vai al live")) go("Vai al live", 3);
    ASSERT_EQ(shown(), match) << run("dump").text;
    // The bell stands on the opponent's side only.
    const auto bells = run("dump").identifiers("MatchDetailDoubleTeamHeaderCell.");
    std::string bell;
    for (const auto& id : bells)
        if (id.find("Bell") != std::string::npos) bell = id;
    ASSERT_FALSE(bell.empty()) << "the live match shows no bell\n" << run("dump").text;
    ASSERT_TRUE(visit(bell, "opponent-bell-refused", "AlertController", true, 1));
    EXPECT_TRUE(run("dump").shows("Procedi")) << run("dump").text;
    ASSERT_TRUE(go("Chiudi", 1));
    EXPECT_EQ(shown(), match);
    compareOrWrite("notifications-refused", 1);
}

DROVO_LOOKS_WALK(RefusedNotificationsWalk);

} // namespace
} // namespace drovo::tour
