// The player statistics screen over the loopback server and a real database
// file: the request, the decoded figures in their rows and groups, the
// segments and swipes, the failures and the team picker.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Players/Statistics/StatisticsCoding.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsPlayersController.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "StatisticsTestSupport.hpp"

namespace drovo::test {
namespace {

// All three sections of the screen ask this one path; the section only decides which figures are
// shown.
const char* const statisticsPlayersPath = "v1_Statistiche/Statistiche";

// One player of the answer: every key 0 but those given (raw JSON values).
std::string statisticsPlayerJson(std::map<std::string, std::string> values, const std::string& skip = "") {
    // The full set of keys the decoder gets. A key in `values` that is not listed here is silently
    // dropped, so a misspelt one leaves its figure at 0. The suffix _c marks home figures and _f
    // away ones.
    static const char* const keys[] = {"id_c",   "n",      "s",      "r",      "g_c",   "g_f",   "vt",    "vt_c",  "vt_f",
                                       "amm_c",  "amm_f",  "esp_c",  "esp_f",  "au_c",  "au_f",  "gf_c",  "gf_f",  "gs_c",
                                       "gs_f",   "rp_c",   "rp_f",   "rs_c",   "rs_f",  "rf_c",  "rf_f",  "ass_c", "ass_f",
                                       "asss_c", "asss_f", "assg_c", "assg_f", "tit_c", "tit_f", "pan_c", "pan_f", "tri_c",
                                       "tri_f",  "b_c",    "b_f",    "m_c",    "m_f",   "gdv_c", "gdv_f", "gdp_c", "gdp_f"};
    std::string out = "{";
    for (const char* key : keys) {
        // Wins over `values`: a skipped key is left out even when a value was given for it.
        if (key == skip) continue;
        std::string value = values.count(key) ? values[key] : "0";
        // n, s and r are texts, so their default is an empty JSON string and not 0. Values passed
        // in are raw JSON and must bring their own quotes.
        if (!values.count(key) && (std::string(key) == "n" || std::string(key) == "s" || std::string(key) == "r")) value = "\"\"";
        // More than the opening brace in `out` means a key was already written, so the comma comes
        // out right even when the first key is skipped.
        out += std::string(out.size() > 1 ? "," : "") + "\"" + key + "\":" + value;
    }
    return out + "}";
}

// A player with home figures only, so home and total agree and away stays at 0. His numbers are
// picked for the sums checked below: 3 goals and 2 penalties, and 9 bonus with -2.5 malus over 10
// games. `homeGames` is raw JSON, which lets a test pass a number of the wrong kind.
std::string statisticsRossi(const std::string& skip = "", const std::string& homeGames = "10") {
    return statisticsPlayerJson({{"id_c", "10"},
                                 {"n", "\"Rossi\""},
                                 {"s", "\"Verona\""},
                                 {"r", "\"Dc;XX\""},
                                 {"g_c", homeGames},
                                 {"vt", "6.2"},
                                 {"vt_c", "6.2"},
                                 {"b_c", "9"},
                                 {"m_c", "-2.5"},
                                 {"gf_c", "3"},
                                 {"rf_c", "2"}},
                                skip);
}

class StatisticsPlayersScreenTest : public StatisticsTest {
protected:
    // A missing cell gives "<no cell>", so it can't be mistaken for a label that is there but
    // empty.
    static std::string cellText(ui::TableView& table, ui::IndexPath path, const std::string& identifier) {
        auto cell = table.cellForRow(path);
        return cell ? UIDriver(cell).text(identifier) : "<no cell>";
    }
};

TEST_F(StatisticsPlayersScreenTest, DecodesTheTeamsPlayersAndShowsTheChosenFigures) {
    // The flag stores the league with tipo 2, for which the screen builds two groups of players
    // instead of four.
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}}, true);
    answer(statisticsPlayersPath, envelope("[" + statisticsRossi() + "]"));
    auto screen = push(std::make_shared<StatisticsPlayersController>(StatisticsPlayersController::Section::points));
    ASSERT_EQ(requestsTo(statisticsPlayersPath).size(), 1u);
    EXPECT_EQ(requestsTo(statisticsPlayersPath).front().query, "id_squadra=5");
    EXPECT_EQ(screen->screenName(), "league_stats_points");
    EXPECT_TRUE(titleShows(*screen, "Lega degli amici"));
    EXPECT_EQ(text(screen->teamLabel), "Elefanti");

    auto& table = *screen->tableView;
    ASSERT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRows(0), 0);
    ASSERT_EQ(table.numberOfRows(1), 1);
    // The map's key tells the two groups apart: `true` holds the movement players, shown as
    // section 1.
    const auto* p = &screen->velandraPlayersStatistics.at(true).front();
    // Scored penalties count as goals too: gf_c 3 + rf_c 2 = 5, while the penalties keep their own
    // figure of 2.
    EXPECT_EQ(p->goalsScoredStatistics.home, 5);
    EXPECT_EQ(p->penaltiesScoredStatistics.home, 2);
    // The fantasy average is worked out from the answer's figures: 6.2 + (9 - 2.5) / 10 = 6.85.
    // The malus arrives negative and is added, not subtracted.
    EXPECT_DOUBLE_EQ(p->fantasyGradeStatistics.home, 6.85);
    EXPECT_DOUBLE_EQ(p->fantasyGradeStatistics.total, 6.85);
    // The roles text "Dc;XX" is split at the semicolon, and the unknown code XX is dropped without
    // failing the answer.
    EXPECT_EQ(p->roles, (std::vector<PlayerRole>{PlayerRole::Dc}));
    // The cell shortens "Verona" to its first three letters, in capitals and brackets.
    EXPECT_EQ(cellText(table, {1, 0}, "StatisticsPlayersPointsCell.team"), "(VER)");
    EXPECT_EQ(cellText(table, {1, 0}, "StatisticsPlayersPointsCell.name"), "Rossi");

    // Home games: games, bonus, malus, fantasy average.
    ASSERT_TRUE(screen->tabSwitch->select(1));
    const std::string prefix = "StatisticsPlayersPointsCell.";
    EXPECT_EQ(cellText(table, {1, 0}, prefix + "gamesPlayed") + " " + cellText(table, {1, 0}, prefix + "bonus") + " " +
                  cellText(table, {1, 0}, prefix + "malus") + " " + cellText(table, {1, 0}, prefix + "averageFantasyGrade"),
              "10 9 -2.5 6.85");
    // Away: a swipe to the left moves on and stops at the last segment.
    auto& swipe = *screen->swipeRecognizer;
    // Two swipes from segment 1: the first reaches segment 2, the second must stay there, neither
    // leaving the range nor wrapping round to 0.
    for (int i = 0; i < 2; ++i) {
        swipe.touchDown({100, 100});
        swipe.move({-80, 0}, {-300, 0});
        swipe.release({-300, 0});
    }
    EXPECT_EQ(screen->tabSwitch->selectedSegmentIndex(), 2);
    EXPECT_EQ(cellText(table, {1, 0}, prefix + "gamesPlayed"), "0");
    // With no away games there is nothing to divide by, and the average has to read 0.
    EXPECT_EQ(cellText(table, {1, 0}, prefix + "averageFantasyGrade"), "0");
    auto header = std::dynamic_pointer_cast<StatisticsPlayerBaseHeaderView>(table.headerView(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(text(header->titleLabel), localizedString("movement_players"));
}

TEST_F(StatisticsPlayersScreenTest, AWrongOrMissingKeyFailsTheWholeAnswer) {
    storeLeague({{userTeam, "Elefanti"}}, true);
    // Two ways to break the answer: the key tri_f left out, and a games count of 6.5 where a whole
    // number is needed. All the other keys are valid in both.
    for (const auto& body : {envelope("[" + statisticsRossi("tri_f") + "]"), envelope("[" + statisticsRossi("", "6.5") + "]")}) {
        // The count carries over from round to round. Waiting for `sent + 1` makes the second
        // round wait for its own request and not pass on the first one's.
        const auto sent = server.requestCount();
        answer(statisticsPlayersPath, body);
        auto screen = push(std::make_shared<StatisticsPlayersController>(StatisticsPlayersController::Section::events), sent + 1);
        EXPECT_EQ(screen->tableView->numberOfSections(), 0);
        EXPECT_NE(toastText(), "");
        // Without this the first round's message could still be up and satisfy the toast check of
        // the second.
        ToastView::hideBanner(false);
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(StatisticsPlayersScreenTest, AClassicLeagueShowsFourGroupsAndTheEventsColumnsByRole) {
    // Stored without the flag, so the league has tipo 1 and its players fall into four groups by
    // their single-letter role.
    storeLeague({{userTeam, "Elefanti"}});
    answer(statisticsPlayersPath,
           envelope("[" + statisticsPlayerJson({{"n", "\"Zeta\""}, {"r", "\"D\""}, {"rs_c", "1"}, {"rs_f", "2"}}) + "," +
                    statisticsPlayerJson({{"n", "\"Alfa\""}, {"r", "\"D\""}}) + "," +
                    statisticsPlayerJson({{"n", "\"Punta\""}, {"r", "\"A\""}}) + "]"));
    auto screen = push(std::make_shared<StatisticsPlayersController>(StatisticsPlayersController::Section::events));
    auto& table = *screen->tableView;
    ASSERT_EQ(table.numberOfSections(), 4);
    // Row counts can't be negative, so a sum of 0 means that both groups are empty. The empty
    // groups still keep their sections, and forwards stay at index 3.
    EXPECT_EQ(table.numberOfRows(0) + table.numberOfRows(2), 0);
    ASSERT_EQ(table.numberOfRows(1), 2);
    EXPECT_EQ(table.numberOfRows(3), 1);
    EXPECT_EQ(cellText(table, {1, 0}, "StatisticsPlayersEventsCell.name"), "Zeta"); // the server's order
    // For a defender this column holds missed penalties, home and away together: rs_c 1 + rs_f 2 =
    // 3.
    EXPECT_EQ(cellText(table, {1, 0}, "StatisticsPlayersEventsCell.goalsConcededOrMissedPenalties"), "3");
    auto keepers = std::dynamic_pointer_cast<StatisticsEventsHeaderView>(table.headerView(0));
    ASSERT_TRUE(keepers);
    EXPECT_EQ(text(keepers->titleLabel), "PORTIERI");
    // One column serves two figures, and its title follows the group: "Gs" above the keepers,
    // "Rsb" above the others.
    EXPECT_EQ(text(keepers->goalsConceded), "Gs");
    auto defenders = std::dynamic_pointer_cast<StatisticsEventsHeaderView>(table.headerView(1));
    ASSERT_TRUE(defenders);
    EXPECT_EQ(text(defenders->titleLabel), "DIFENSORI");
    EXPECT_EQ(text(defenders->goalsConceded), "Rsb");
    EXPECT_TRUE(defenders->paddingView->isHidden());

    // Another team: the header at once, a request for it.
    ASSERT_TRUE(UIDriver(screen).tap("StatisticsPlayersController.changeTeam"));
    auto picker = openedPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->headerTitle, localizedString("select_a_team"));
    // The league has a single team, so the pick can only be the team already shown. It must still
    // send a request, which is why two are awaited below.
    ASSERT_EQ(picker->dataModel.size(), 1u);
    picker->tableView.lock()->tapRow({0, 0});
    waitUntilIdle(2);
    EXPECT_EQ(requestsTo(statisticsPlayersPath).back().query, "id_squadra=5");
}

// Each section's figures stand under their column titles, apart from one
// another, and the name keeps clear of the first one.
TEST_F(StatisticsPlayersScreenTest, EverySectionsFiguresStandUnderTheirColumnTitles) {
    // `cell` and `header` are the identifier prefixes, and each column pairs a figure's identifier
    // with its title's. The two can differ, as yellowCard and yellowCards do, so they are written
    // out separately. Columns must be listed from left to right, because the overlap check below
    // compares each with the one before.
    struct Case {
        StatisticsPlayersController::Section section;
        const char* cell;
        const char* header;
        std::vector<std::pair<const char*, const char*>> columns; // figure, title
    };
    const Case cases[] = {
        {StatisticsPlayersController::Section::attendance,
         "StatisticsPlayersAttendanceCell",
         "StatisticsAttendanceHeaderView",
         {{"gamesPlayed", "gamesPlayed"},
          {"starter", "starter"},
          {"benched", "benched"},
          {"unavailable", "unavailable"},
          {"averageGrade", "averageGrade"},
          {"averageFantasyGrade", "averageFantasyGrade"}}},
        {StatisticsPlayersController::Section::points,
         "StatisticsPlayersPointsCell",
         "StatisticsPointsHeaderView",
         {{"gamesPlayed", "gamesPlayed"},
          {"bonus", "bonus"},
          {"malus", "malus"},
          {"averageGrade", "averageGrade"},
          {"averageFantasyGrade", "averageFantasyGrade"}}},
        {StatisticsPlayersController::Section::events,
         "StatisticsPlayersEventsCell",
         "StatisticsEventsHeaderView",
         {{"gamesPlayed", "gamesPlayed"},
          {"goalsScored", "goalsScored"},
          {"ownGoals", "ownGoals"},
          {"goalsConcededOrMissedPenalties", "goalsConceded"},
          {"penaltiesSavedOrScored", "penaltiesSavedOrScored"},
          {"penaltiesSaved", "penaltiesSaved"},
          {"assist", "assist"},
          {"yellowCard", "yellowCards"},
          {"redCards", "redCards"}}},
    };
    storeLeague({{userTeam, "Elefanti"}});
    // The server counts across all cases, so the awaited number goes 1, 2, 3.
    std::size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Wide content on purpose: a long name, two-digit games and a grade with many decimals.
        // Columns that touch or overlap would hardly show with short texts.
        answer(statisticsPlayersPath, envelope("[" +
                                               statisticsPlayerJson({{"n", "\"Lautaro Martinez Junior\""},
                                                                     {"r", "\"A\""},
                                                                     {"g_c", "13"},
                                                                     {"tit_c", "13"},
                                                                     {"vt", "6.33333"},
                                                                     {"vt_c", "6.33333"}}) +
                                               "]"));
        auto screen = push(std::make_shared<StatisticsPlayersController>(c.section), ++requests);
        auto& table = *screen->tableView;
        // Role A puts the player in the fourth group of a classic league, index 3, so the cell and
        // the header are both taken from there.
        ASSERT_EQ(table.numberOfRows(3), 1);
        auto cell = table.cellForRow({3, 0});
        auto header = table.headerView(3);
        ASSERT_TRUE(cell && header);
        // Both views need their final layout before any frame is read from them.
        cell->layoutIfNeeded();
        header->layoutIfNeeded();
        // The cell and the header are separate views with coordinates of their own, so frames are
        // compared in the window's.
        auto place = [](const ui::ViewPtr& view) {
            const auto origin = view->convertToWindow({0, 0});
            return ui::Rect{origin.x, origin.y, view->bounds().width(), view->bounds().height()};
        };
        // Right edge of the figure before. At -1 it lets the first figure start anywhere from the
        // window's left edge; from then on, if one figure ends at 180, the next must start at 180
        // or later.
        double previousEnd = -1;
        for (const auto& [figure, title] : c.columns) {
            auto value = UIDriver(cell).find(std::string(c.cell) + "." + figure);
            auto caption = UIDriver(header).find(std::string(c.header) + "." + title);
            ASSERT_TRUE(value && caption) << figure;
            EXPECT_FALSE(text(std::dynamic_pointer_cast<ui::Label>(caption)).empty()) << title;
            // Centres are compared, not edges, since a figure and its title may differ in width.
            // Half a point allows for rounding.
            EXPECT_NEAR(place(value).midX(), place(caption).midX(), 0.5) << figure;
            EXPECT_GE(place(value).minX(), previousEnd) << figure;
            previousEnd = place(value).maxX();
        }
        auto name = UIDriver(cell).find(std::string(c.cell) + ".name");
        auto first = UIDriver(cell).find(std::string(c.cell) + "." + c.columns.front().first);
        ASSERT_TRUE(name && first);
        EXPECT_LE(place(name).maxX(), place(first).minX());
        // After the loop this is the last figure's right edge, which has to stay inside the cell.
        EXPECT_LE(previousEnd, place(cell).maxX());
    }
}

TEST_F(StatisticsPlayersScreenTest, HiddenRostersKeepTheOwnTeamAndAnEmptyAnswerShowsTheEmptyState) {
    // The last argument sets rose_invisibili. A second team is stored so that there would be
    // another one to pick if the rosters were visible.
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}}, false, true);
    answer(statisticsPlayersPath, envelope("[]"));
    auto screen = push(std::make_shared<StatisticsPlayersController>(StatisticsPlayersController::Section::attendance));
    EXPECT_EQ(screen->tableView->numberOfSections(), 0);
    // The table and the label trade places by alpha, so both are checked: one without the other
    // would leave a blank or doubled screen.
    EXPECT_EQ(screen->tableView->alpha(), 0);
    EXPECT_EQ(screen->noDataLabel->alpha(), 1);
    ASSERT_TRUE(UIDriver(screen).tap("StatisticsPlayersController.changeTeam"));
    // openedPicker() gives the popup half a second to appear before it looks, so a null here is
    // not just a check made too early.
    EXPECT_FALSE(openedPicker());
    EXPECT_EQ(toastText(), localizedString("hidden_rosters_warning"));
}

} // namespace
} // namespace drovo::test
