// Changes a person makes stay made and show where they look for them: the
// captains chosen before a starter is swapped are on the pitch's captain
// slots, saved and after a restart; the league list and the competitions in
// the order dragged, on reopening and after a restart; and the bonus and
// malus sent with a calculation in the match's totals and its other points
// until the calculation is cancelled.
#include "TourSupport.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/Scenarios.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::tour {
namespace kept_changes_tour_detail {

// Scrolls the list down until it shows the text (or gives up); the last screen.
Screen scrollUntilShown(const std::function<Screen(const std::string&)>& run, const std::string& list, const std::string& text) {
    auto screen = run("dump");
    for (int i = 0; i < 12 && !screen.shows(text); ++i) screen = run("scroll " + list + " 300");
    return screen;
}

double shownNumber(const std::string& text) {
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    try {
        return std::stod(dotted);
    } catch (...) {
        ADD_FAILURE() << "not a number: \"" << text << "\"";
        return 0;
    }
}

// The texts of the identifier's labels from the top of the screen down (a
// moved row keeps its place among the views but not on the screen).
std::vector<std::string> textsTopDown(const Screen& screen, const std::string& identifier) {
    const auto texts = screen.textsOf(identifier);
    const auto rects = shownRectsOf(screen, "#" + identifier);
    if (rects.size() != texts.size()) return texts;
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rects[a].minY() < rects[b].minY(); });
    std::vector<std::string> out;
    for (auto i : order) out.push_back(texts[i]);
    return out;
}

// The decimal identifier of the Demo FC player of that name, "" when none.
std::string demoFCPlayerId(const sample::Season& season, const std::string& name) {
    for (const auto& team : season.league(7)->teams)
        if (team.name == "Demo FC")
            for (int id : team.roster)
                if (const auto* player = season.player(id); player && player->name == name) return std::to_string(id);
    return "";
}

} // namespace kept_changes_tour_detail

using kept_changes_tour_detail::demoFCPlayerId;
using kept_changes_tour_detail::scrollUntilShown;
using kept_changes_tour_detail::shownNumber;
using kept_changes_tour_detail::textsTopDown;

TEST_F(TourTest, CaptainsChosenBeforeASwapStayOnTheirSlotsAreSavedAndShownAfterARestart) {
    auto runLine = [this](const std::string& line) { return run(line); };
    login();
    auto openEditor = [this] {
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        run("tap Schiera la formazione");
        auto editor = run("wait 3");
        EXPECT_EQ(editor.name(), "SetLineupController") << editor.text;
        return editor;
    };
    // Opens the slot's chooser and picks the player of that name, or the first offered.
    auto choose = [&](const std::string& slot, const std::string& name) -> std::string {
        run("tap " + slot);
        auto chooser = run("wait 2");
        // The chooser rises as a sheet over the editor.
        EXPECT_EQ(chooser.name(), "BottomSheetController") << chooser.text;
        EXPECT_NE(chooser.text.find("SetLineupChoosePlayerController.collectionView"), std::string::npos) << chooser.text;
        const auto offered = chooser.textsOf("SetLineupChoosePlayerCell.name");
        const std::string picked = !name.empty() ? name : offered.empty() ? "" : offered.front();
        scrollUntilShown(runLine, "SetLineupChoosePlayerController.collectionView", picked);
        run("tap " + picked);
        run("wait 2");
        return picked;
    };
    // A starter the captain, and another player of the roster (the league's
    // fixed designation offers them all) the vice-captain.
    const auto before = openEditor().textsOf("SetLineupFieldPlayerCell.name");
    ASSERT_GE(before.size(), 11u);
    ASSERT_NE(std::find(before.begin(), before.end(), "Cortese Federico"), before.end());
    choose("SetLineupController.captainView", "Cortese Federico");
    choose("SetLineupController.viceCaptainView", "Valli Alessio");
    auto editor = run("dump");
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.captain.name"), std::vector<std::string>{"Cortese Federico"}) << editor.text;

    // Another starter swapped for the first player offered in his place: the captains keep their slots.
    const auto out = before[1] == "Cortese Federico" ? before[2] : before[1];
    const auto in = choose(out, "");
    editor = run("dump");
    ASSERT_EQ(editor.name(), "SetLineupController") << editor.text;
    const auto pitch = editor.textsOf("SetLineupFieldPlayerCell.name");
    EXPECT_NE(std::find(pitch.begin(), pitch.end(), in), pitch.end()) << editor.text;
    EXPECT_EQ(std::find(pitch.begin(), pitch.end(), out), pitch.end()) << editor.text;
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.captain.name"), std::vector<std::string>{"Cortese Federico"}) << editor.text;
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.vice.name"), std::vector<std::string>{"Valli Alessio"}) << editor.text;

    run("tap Salva formazione");
    run("wait 2");
    run("tap SetLineupSaveOptionsController.saveButton");
    EXPECT_FALSE(run("wait 3").showsError()) << program().transcript();
    const auto& season = backend().season();
    const auto saved = backend().state().get(
        nlohmann::json::json_pointer("/lineups/7/70/" + std::to_string(sample::Season::currentDay) + "/capitani"));
    EXPECT_EQ(saved, nlohmann::json::array({demoFCPlayerId(season, "Cortese Federico"), demoFCPlayerId(season, "Valli Alessio")}))
        << backend().state().snapshot().dump();

    restart();
    run("wait 4");
    editor = openEditor();
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.captain.name"), std::vector<std::string>{"Cortese Federico"}) << editor.text;
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.vice.name"), std::vector<std::string>{"Valli Alessio"}) << editor.text;
}

// A one-to-one chat started from "Nuova chat" and written in is on the channel
// list once back there, and after a restart of the program and the back-end;
// one opened and left without a message is not listed (a direct channel shows
// once it has a last message), and opening it again reaches the same channel.
TEST_F(TourTest, ADirectChatWrittenInIsListedInTheSessionAndAfterARestartAndAnEmptyOneIsNot) {
    login();
    const auto& league = backend().season().leagues().front();
    const auto member = [&](std::size_t team) {
        std::string name = league.teams.at(team).owner;
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    };
    const std::string written = member(1), silent = member(2);
    ASSERT_NE(written, silent);
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    const auto openDirect = [&](const std::string& name) {
        run("tap ChatChannelsList.newChat");
        waitFor(name, 5);
        run("tap " + name);
        auto direct = run("wait 2");
        EXPECT_EQ(direct.name(), "ChannelChatController") << direct.text;
    };
    openDirect(silent);
    run("back");
    openDirect(written);
    run("type ChannelChat.text Ci sentiamo per lo scambio?");
    run("tap ChannelChat.send");
    waitFor("Ci sentiamo per lo scambio?", 5);
    run("back");
    auto list = waitFor(written, 5);
    EXPECT_EQ(list.name(), "ChatChannelsListController") << list.text;
    EXPECT_EQ(list.textsOf("ChatChannelsListCell.title").size(), 3u) << "the two leagues' channels and the written one\n"
                                                                     << list.text;
    const auto titles = list.textsOf("ChatChannelsListCell.title");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), silent), 0) << "no message, not listed\n" << list.text;

    restartWithBackEnd();
    run("wait 4");
    run("tap MainTabBar.chat");
    auto again = waitFor(written, 10);
    EXPECT_EQ(again.name(), "ChatChannelsListController") << again.text;
    const auto kept = again.textsOf("ChatChannelsListCell.title");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), written), 1) << again.text;
    EXPECT_EQ(std::count(kept.begin(), kept.end(), silent), 0) << again.text;
    // The silent one is one channel still: opened again, no second is made.
    openDirect(silent);
    const auto channels = backend().state().get(nlohmann::json::json_pointer("/chat/channels"), nlohmann::json::array());
    EXPECT_EQ(channels.size(), 2u) << channels.dump();
}

TEST_F(TourTest, TheLeagueAndCompetitionOrdersDraggedStayOnReopeningAndAfterARestart) {
    login();
    auto leagueList = [this] {
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("tap SideMenu.chevron");
        return textsTopDown(run("wait 1"), "SideMenuLeagueCell.title");
    };
    auto closeMenu = [this] {
        run("tap SideMenu.outside");
        run("wait 1");
    };
    auto competitions = [this] {
        run("tap Calendario");
        run("wait 2");
        run("tap CalendarController.competitionButton");
        return textsTopDown(run("wait 1"), "CompetitionSwitchCell.name");
    };
    auto closeSwitch = [this] {
        run("tap CompetitionSwitch.close");
        run("wait 1");
    };
    const std::vector<std::string> seasonLeagues{"Lega Demo", "Lega Amici"}, dragged{"Lega Amici", "Lega Demo"};
    ASSERT_EQ(leagueList(), seasonLeagues);
    run("tap SideMenu.editLeagues");
    run("wait 1");
    run("drag \"TableView.reorder@Lega Amici\" \"TableView.reorder@Lega Demo\"");
    run("tap SideMenu.saveLeagues");
    auto menu = run("wait 2");
    EXPECT_FALSE(menu.showsError()) << menu.text;
    EXPECT_EQ(textsTopDown(menu, "SideMenuLeagueCell.title"), dragged) << menu.text;
    closeMenu();

    const std::vector<std::string> seasonCompetitions{"Campionato Demo", "Coppa Demo"}, cupFirst{"Coppa Demo", "Campionato Demo"};
    ASSERT_EQ(competitions(), seasonCompetitions);
    // The championship's handle dragged below the cup.
    run("drag \"TableView.reorder@Campionato Demo\" \"TableView.reorder@Coppa Demo\"");
    EXPECT_EQ(textsTopDown(run("wait 2"), "CompetitionSwitchCell.name"), cupFirst);
    closeSwitch();
    EXPECT_EQ(competitions(), cupFirst) << "reopened in the same session";
    closeSwitch();

    restart();
    run("wait 4");
    EXPECT_EQ(leagueList(), dragged) << "after a restart";
    closeMenu();
    EXPECT_EQ(competitions(), cupFirst) << "after a restart";
}

// A back-end (of the scenario) started when the current matchday's matches
// were over, so the administrator may calculate it.
class KeptCalculationTour : public TourTest {
protected:
    static sample::SampleBackend::Options matchesOver(const std::string& scenario = "") {
        sample::SampleBackend::Options options;
        options.kickOffIn = -(sample::Season::liveMinutes + 15);
        options.scenario = scenario;
        return options;
    }
    explicit KeptCalculationTour(const std::string& scenario = "") : TourTest(matchesOver(scenario)) {}

    // From the home, the list tab of the team's match of the current matchday.
    Screen openMatchList(const std::string& team) {
        backToTabs();
        run("tap Calendario");
        run("wait 2");
        run("tap " + team);
        run("wait 3");
        run("tap match_detail_list_tabbar_icon");
        return run("wait 2");
    }
    // The grade the match's list shows for the player, scrolled down to him ("" when not listed).
    std::string gradeOf(const std::string& player) {
        auto screen = run("dump");
        for (int i = 0; i < 12; ++i) {
            std::string current;
            for (const auto& line : screen.shownLines()) {
                const Screen one{line};
                const auto texts = one.texts();
                if (texts.empty()) continue;
                if (line.find("PlayerNameLabel ") != std::string::npos) current = texts.front();
                else if (current == player && line.find("#MatchDetailVerticalPillView.voteLabel ") != std::string::npos)
                    return texts.front();
            }
            screen = run("scroll MatchDetailListController.collectionView 300");
        }
        ADD_FAILURE() << player << " is not listed\n" << screen.text;
        return "";
    }

    void backToTabs() {
        for (int i = 0; i < 3 && run("dump").name() != "MainTabBarController"; ++i) run("back");
    }
    // From the side menu, the current matchday's calculation.
    Screen openCurrentDay() {
        backToTabs();
        openFromSideMenu("Calcolo giornate");
        auto runLine = [this](const std::string& line) { return run(line); };
        const std::string label = std::to_string(sample::Season::currentDay) + "ª giornata";
        run("wait 2");
        scrollUntilShown(runLine, "CalculationController.tableView", label);
        run("tap " + label);
        return run("wait 2");
    }
    // Demo FC's match of the current matchday, its results: its total and
    // the administrator's row of the other points ("" when not shown).
    struct Results {
        // None while the day is not calculated.
        std::optional<double> total;
        std::string adminRow;
    };
    Results demoFCResults() {
        auto screen = openMatchList("Demo FC");
        for (int i = 0; i < 12 && screen.textsOf("MatchDetailDoubleTeamFinalResultsCell.homePointsLabel").empty(); ++i)
            screen = run("scroll MatchDetailListController.collectionView 400");
        Results out;
        bool demoHome = false;
        for (const auto& m : backend().season().league(7)->competitions.front().matches)
            if (m.day == sample::Season::currentDay && m.teamA == 70) demoHome = true;
        const auto totals = screen.textsOf(demoHome ? "MatchDetailDoubleTeamFinalResultsCell.homePointsLabel"
                                                    : "MatchDetailDoubleTeamFinalResultsCell.awayPointsLabel");
        if (!totals.empty()) out.total = shownNumber(totals.front());
        // The other points rows: title, then the home and away values.
        const auto titles = screen.textsOf("MatchDetailFinalResultsOtherPointsView.titleLabel");
        const auto left = screen.textsOf("MatchDetailFinalResultsOtherPointsView.leftPointLabel");
        const auto right = screen.textsOf("MatchDetailFinalResultsOtherPointsView.rightPointLabel");
        for (std::size_t i = 0; i < titles.size() && i < left.size() && i < right.size(); ++i)
            if (titles[i] == "Bonus e malus dell'amministratore") out.adminRow = demoHome ? left[i] : right[i];
        run("back");
        run("wait 1");
        return out;
    }
};

TEST_F(KeptCalculationTour, BonusAndMalusSentWithTheCalculationShowInTheMatchUntilItIsCancelled) {
    // Demo FC's points on the day, its line-up's grades.
    const auto& season = backend().season();
    const double grades =
        season.fielded(sample::lineupFor(season, backend().state(), *season.league(7), 70, sample::Season::currentDay)).points;
    login();
    const auto before = demoFCResults();
    EXPECT_FALSE(before.total) << "not calculated yet";
    EXPECT_EQ(before.adminRow, "");

    auto day = openCurrentDay();
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    run("tap Bonus e malus");
    run("wait 2");
    auto give = [this](const std::string& team, const std::string& value, const char* sign) {
        run("tap " + team);
        run("wait 1");
        run("type CalculationAddBonusController.bonus " + value);
        run(std::string("tap CalculationAddBonusController.") + sign);
        run("tap CalculationAddBonusController.apply");
        return run("wait 1");
    };
    give("Demo FC", "3", "positive");
    const auto sheet = give("Dinamo Pizzeria", "2.5", "negative");
    EXPECT_EQ(sheet.textsOf("CalculationBonusCell.bonus").front(), "+3") << sheet.text;
    run("tap Assegna");
    run("wait 1");
    run("tap CalculationDetailController.calculateButton");
    day = run("wait 3");
    EXPECT_TRUE(day.shows("Giornata calcolata")) << day.text;

    // The match counts the administrator's points: in its total and as its own row.
    auto after = demoFCResults();
    ASSERT_TRUE(after.total);
    EXPECT_NEAR(*after.total, grades + 3, 0.051);
    EXPECT_EQ(after.adminRow, "3");
    restart();
    run("wait 4");
    after = demoFCResults();
    ASSERT_TRUE(after.total);
    EXPECT_NEAR(*after.total, grades + 3, 0.051) << "after a restart";
    EXPECT_EQ(after.adminRow, "3") << "after a restart";

    // Cancelled, the calculation takes them with it.
    day = openCurrentDay();
    run("tap CalculationDetailController.calculateButton");
    run("wait 1");
    run("tap ConfirmPopup.accept");
    EXPECT_FALSE(run("wait 3").showsError());
    const auto cancelled = demoFCResults();
    EXPECT_FALSE(cancelled.total);
    EXPECT_EQ(cancelled.adminRow, "");
}

// A back-end whose current matchday has a postponed Serie A match, over.
class KeptDefaultGradeTour : public KeptCalculationTour {
protected:
    KeptDefaultGradeTour() : KeptCalculationTour(sample::scenarios::postponedMatch) {}
};

TEST_F(KeptDefaultGradeTour, TheDefaultGradeOfAPostponedMatchShowsAsEachOfItsPlayersGrade) {
    // A starter of the postponed match's clubs fielded by a team of Lega Demo on the day.
    const auto& season = backend().season();
    const auto& league = *season.league(7);
    const auto* postponed = sample::scenarios::postponed(season);
    ASSERT_TRUE(postponed);
    std::string team, player;
    for (const auto& m : league.competitions.front().matches) {
        if (m.day != sample::Season::currentDay) continue;
        for (int side : {m.teamA, m.teamB})
            for (int id : sample::lineupFor(season, backend().state(), league, side, m.day).starters)
                if (const auto* p = season.player(id);
                    p && team.empty() && (p->clubId == postponed->home || p->clubId == postponed->away))
                    team = league.team(side)->name, player = p->name;
    }
    ASSERT_FALSE(player.empty()) << "no starter of the postponed match's clubs";
    const auto label = [](const std::string& name) {
        std::string out = name.substr(0, 3);
        for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string match = label(season.club(postponed->home)->name) + " - " + label(season.club(postponed->away)->name);

    login();
    openMatchList(team);
    EXPECT_EQ(gradeOf(player), "-") << "a postponed match gives no grade";

    auto day = openCurrentDay();
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    run("tap 6 d'ufficio");
    run("wait 2");
    run("tap " + match);
    run("tap Assegna");
    run("wait 2");
    run("tap CalculationDetailController.calculateButton");
    day = run("wait 3");
    EXPECT_TRUE(day.shows("Giornata calcolata")) << day.text;

    openMatchList(team);
    EXPECT_EQ(shownNumber(gradeOf(player)), 6) << player << " of " << team;
}

} // namespace drovo::tour
