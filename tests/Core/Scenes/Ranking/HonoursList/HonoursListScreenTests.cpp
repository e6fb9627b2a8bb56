// The hall of fame as a league member uses it: opened, read, its pickers and
// tabs tapped, the editor closed, against a loopback server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListCells.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListPalmaresController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListSeasonsController.hpp"
#include "Core/Scenes/Ranking/PodiumView.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "HonoursListTestSupport.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Drives the hall of fame from the outside. Most tests put canned replies in place with answer(),
// push the screen with open(), wait until a given total of requests has been served, then read
// labels, rows, the toast and the loading overlay's counter. Replies have to be set before open(),
// because showing the screen already sends the seasons request and, when a season offers a
// competition, the record request after it. The palmares are asked for when their tab is selected
// or when the editor closes. Tests that reopen the screen count from a saved request total,
// because the server's log keeps growing.
class HonoursListScreen : public HonoursListTest {
protected:
    // Text for a failed wait: the path of each request so far, then the overlay's counter, which
    // tells a request that was never sent from one that was never finished.
    std::string dumpPaths() const {
        std::string out;
        for (const auto& request : server.requests()) out += request.path + " ";
        return out + "overlay " + std::to_string(ActivityIndicatorView::shared()->counter());
    }
    // Returns shared ownership so that a test can keep reading the controller and its tabs while
    // navigation moves on to other screens.
    std::shared_ptr<HonoursListController> open() {
        auto screen = std::make_shared<HonoursListController>();
        show(screen);
        return screen;
    }
    // Relies on the seasons tab being first in the controllers list. An index out of range throws,
    // while a controller of another type gives null.
    static std::shared_ptr<HonoursListSeasonsController> seasonsTab(const HonoursListController& screen) {
        return std::dynamic_pointer_cast<HonoursListSeasonsController>(screen.controllers.at(0));
    }
    static std::shared_ptr<HonoursListPalmaresController> palmaresTab(const HonoursListController& screen) {
        return std::dynamic_pointer_cast<HonoursListPalmaresController>(screen.controllers.at(1));
    }
    // Finds the dropdown after a tap. The popup may be presented by the tab or by one of its
    // ancestors, so the search climbs the parents and ends at the navigation controller. The
    // result is null when no dropdown is up, and
    // ASeasonWithHiddenCompetitionsClearsTheRecordWithoutARequest depends on that.
    std::shared_ptr<PopupDropdownController> openedPicker(const std::shared_ptr<ui::ViewController>& from) {
        // Moves the test clock on and drains the queue first, so a presentation that is delayed
        // within that time is in place before the search starts.
        dispatch::TestMode::advance(0.31);
        dispatch::TestMode::runUntilIdle();
        for (auto c = from; c; c = c->parent())
            if (auto popup = std::dynamic_pointer_cast<PopupDropdownController>(c->presentedViewController())) {
                // Forces a layout pass so that the popup's views are laid out before a test taps a
                // row.
                popup->layoutViewIfNeeded();
                return popup;
            }
        return std::dynamic_pointer_cast<PopupDropdownController>(navigation->presentedViewController());
    }
    // One season with two visible competitions. Their order matters to the tests that use the
    // picker: row 0 is 34, the championship, and row 1 is 35, the cup.
    static std::string seasonsJson() {
        return envelope(
            "[" +
            seasonJson(2021, "2021/22", seasonCompetitionJson(34, "Campionato") + "," + seasonCompetitionJson(35, "Coppa")) +
            "]");
    }
};

// The ten positions arrive shuffled, so the test also proves the sorting: 1 to 3 go to the podium
// and 4 to 10 to the rows.
TEST_F(HonoursListScreen, TheFirstSeasonShowsItsChampionshipWithThePodiumAndTheRestOfTheTable) {
    answer(
        honoursSeasonsPath,
        R"({"success":true,"data":[{"v":true,"id":2021,"comp":[{"id":34,"n":"Campionato","t":1,"desc":"","v":true,"state":1}],"st":"2021/22"}]})");
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({5, 2, 9, 1, 10, 3, 7, 4, 8, 6}))));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);

    EXPECT_EQ(labelText(seasons->seasonLabel), "Stagione 2021/22");
    EXPECT_EQ(labelText(seasons->competitionLabel), "Campionato");
    // One visible competition is enough for the chevron to show.
    EXPECT_FALSE(seasons->chevronView.lock()->isHidden());
    auto asked = requestsTo(honoursCompetitionPath);
    ASSERT_EQ(asked.size(), 1u);
    // Compared as a set, so the order of the parameters in the URL does not matter.
    EXPECT_EQ(queryParameters(asked[0].query), (std::set<std::string>{"id_a_s=2021", "id_a_c=34"}));

    ASSERT_TRUE(seasons->shouldPodiumBeVisible);
    auto table = seasons->tableView.lock();
    // The podium is the header of section 0. The table's own header is a separate slot, used for
    // the competition's description.
    EXPECT_EQ(table->headerView(0), seasons->podiumView);
    EXPECT_EQ(labelText(seasons->podiumView->firstStepView.lock()->teamNameLabel), "Squadra 1");
    EXPECT_EQ(labelText(seasons->podiumView->secondStepView.lock()->teamNameLabel), "Squadra 2");
    EXPECT_EQ(labelText(seasons->podiumView->thirdStepView.lock()->teamNameLabel), "Squadra 3");

    // Ten teams less the three on the podium leave seven rows, so row 0 is position 4 and row 6 is
    // position 10.
    ASSERT_EQ(table->numberOfRows(0), 7);
    for (int row = 0; row < 7; ++row) {
        auto cell = std::dynamic_pointer_cast<HonoursListRankingsBaseCell>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(labelText(cell->teamLabel), "Squadra " + std::to_string(row + 4));
        // The logo cell is a kind of base cell, so the first cast succeeds for both sorts of row
        // and this second one tells them apart.
        auto logoCell = std::dynamic_pointer_cast<HonoursListRankingsLogoCell>(cell);
        EXPECT_EQ(logoCell != nullptr, row == 6) << "only the last row is a logo row: " << row;
        if (logoCell) {
            EXPECT_EQ(labelText(logoCell->positionLabel), "") << "no row shows its number";
        }
    }
    EXPECT_EQ(table->tableFooterView(), seasons->owlView);
    EXPECT_EQ(table->tableHeaderView(), nullptr) << "no description, no header";
    // Zero means that each showing of the loading overlay was matched by a hiding. A missing hide
    // would leave the counter above zero.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    EXPECT_EQ(toastText(), "");
}

// The seasons tab at a phone's and a tablet's width: the bars across the tab,
// the podium's steps a third of it each, every row's figures inside the row.
TEST_F(HonoursListScreen, TheSeasonsTabFillsTheWidthItIsGiven) {
    // The main screen's bounds are shared state that this test changes, so they are kept here and
    // put back after the loop.
    const auto screenBounds = ui::Screen::main().bounds();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        // The screen and the window take the new size before the controller opens, so its first
        // layout already uses that width.
        ui::Screen::main().setBounds({0, 0, size.width, size.height});
        window->setFrame({0, 0, size.width, size.height});
        answer(honoursSeasonsPath, envelope("[" + seasonJson(2021, "2021/22", seasonCompetitionJson(34, "Campionato")) + "]"));
        answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({5, 2, 9, 1, 10}))));
        // On the second pass the log already holds the first pass's requests. Waiting for before +
        // 2 covers this pass's seasons and record.
        const auto before = server.requestCount();
        auto screen = open();
        ASSERT_TRUE(waitUntilIdle(before + 2));
        auto seasons = seasonsTab(*screen);
        // Frames are read right after this, so layout has to be finished rather than pending.
        seasons->view()->layoutIfNeeded();
        const double width = seasons->view()->bounds().width();
        EXPECT_DOUBLE_EQ(width, size.width);
        EXPECT_DOUBLE_EQ(seasons->headerView.lock()->frame().width(), width);
        // The box keeps a margin of 16 on both sides: from 16 to 374 at width 390, and from 16 to
        // 804 at width 820.
        const auto box = seasons->competitionBox.lock()->frame();
        EXPECT_DOUBLE_EQ(box.minX(), 16);
        EXPECT_DOUBLE_EQ(box.maxX(), width - 16);
        auto table = seasons->tableView.lock();
        EXPECT_GE(table->frame().minY(), box.maxY());
        EXPECT_DOUBLE_EQ(table->frame().width(), width);
        // A touch on the season's text lands on the button that opens the season picker.
        const auto label = seasons->seasonLabel.lock();
        // Hit testing works in window coordinates, so the middle of the label is converted first.
        // The label lies over the button's area and must let the touch through to it.
        const auto touched = window->hitTest(label->convertToWindow({label->frame().width() / 2, label->frame().height() / 2}));
        ASSERT_TRUE(touched);
        EXPECT_EQ(touched->accessibilityIdentifier, "HonoursListSeasonsController.changeSeasonButton");
        ASSERT_TRUE(seasons->shouldPodiumBeVisible);
        table->layoutIfNeeded();
        for (const auto& step :
             {seasons->podiumView->firstStepView, seasons->podiumView->secondStepView, seasons->podiumView->thirdStepView})
            EXPECT_NEAR(step.lock()->frame().width(), width / 3, 1);
        // Five teams with three on the podium leave two rows.
        ASSERT_EQ(table->numberOfRows(0), 2);
        for (int row = 0; row < 2; ++row) {
            auto cell = std::dynamic_pointer_cast<HonoursListRankingsBaseCell>(table->cellForRow({0, row}));
            ASSERT_TRUE(cell) << row;
            const auto total = cell->pointsTotalLabel.lock();
            // The label sits deeper in the view tree than the cell, so both right edges are
            // converted to window coordinates before they are compared.
            EXPECT_LE(total->convertToWindow({total->frame().width(), 0}).x, cell->convertToWindow({cell->frame().width(), 0}).x)
                << "the total inside its row " << row;
            EXPECT_GT(cell->teamLabel.lock()->frame().width(), 100) << row;
        }
        // Takes the screen down before the next size, so that the next pass lays out a newly
        // opened screen and not one left from the previous width.
        navigation->popToRootViewController(false);
        window->setRootViewController(nullptr);
        settle();
    }
    ui::Screen::main().setBounds(screenBounds);
    window->setFrame(screenBounds);
}

// The identifier CALB01 is an expected answer, not a fault. The label says the competition is not
// available and the rows are emptied, with no toast and no report.
// AFailedRecordToastsAndKeepsThePodiumAndRows shows the opposite treatment of another identifier.
TEST_F(HonoursListScreen, ACompetitionNotAvailableClearsTheRecordSilently) {
    answer(honoursSeasonsPath, seasonsJson());
    answer(honoursCompetitionPath, R"({"success":false,"error_msgs":[{"id":"CALB01","descrizione":"x"}]})");
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);
    EXPECT_EQ(labelText(seasons->competitionLabel), localizedString("competition_not_available"));
    EXPECT_EQ(seasons->tableView.lock()->numberOfRows(0), 0);
    EXPECT_EQ(toastText(), "");
    EXPECT_TRUE(crash->errors().empty()) << "the expected answer is not reported";
    EXPECT_EQ(seasons->noDataView.lock()->alpha(), 0) << "seasons exist: no empty state";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// A seasons reply that cannot be used must end in the same state however it fails: a toast, the
// empty state and no follow-up request for a record.
TEST_F(HonoursListScreen, ABadSeasonsReplyToastsAndShowsTheEmptyState) {
    struct Case {
        const char* name;
        Route route;
    };
    Route truncated(200, {}, seasonsJson(), "application/json");
    // The connection closes after 20 bytes, in the middle of the JSON, so a reply with status 200
    // still has to count as a failure.
    truncated.closeAfterBytes = 20;
    // The three cases break at different stages: the body is not JSON, the body is cut short, or
    // the JSON is well formed but has the number 1 where a boolean is required.
    const std::vector<Case> cases = {
        {"not JSON", Route(200, {}, "<html>down</html>", "text/html")},
        {"truncated", truncated},
        {"a number for a flag",
         Route(200, {}, R"({"success":true,"data":[{"v":1,"id":2021,"comp":[],"st":"2021/22"}]})", "application/json")},
    };
    for (const auto& c : cases) {
        server.route("/" + std::string(honoursSeasonsPath), c.route);
        const auto before = server.requestCount();
        auto screen = open();
        // One request is expected per pass, because without seasons there is no competition to ask
        // a record for.
        ASSERT_TRUE(waitUntilIdle(before + 1)) << c.name;
        auto seasons = seasonsTab(*screen);
        EXPECT_NE(toastText(), "") << c.name;
        // The trailing space belongs to the expected text: the prefix stays and the season's name
        // after it is empty.
        EXPECT_EQ(labelText(seasons->seasonLabel), "Stagione ") << c.name;
        EXPECT_TRUE(seasons->chevronView.lock()->isHidden()) << c.name;
        EXPECT_EQ(labelText(seasons->competitionLabel), localizedString("competition_not_available")) << c.name;
        EXPECT_EQ(seasons->noDataView.lock()->alpha(), 1) << c.name;
        EXPECT_EQ(seasons->noDataLabel.lock()->alpha(), 1) << c.name;
        // The log is not reset between passes, so this also confirms that the earlier cases sent
        // no record request.
        EXPECT_TRUE(requestsTo(honoursCompetitionPath).empty()) << c.name;
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << c.name;
        // The toast has to go before the next pass. If it stayed, the next check for a toast could
        // be met by the old one.
        ToastView::hideBanner(false);
        settle(5);
    }
}

// Two record requests overlap here. The screen must follow the latest pick and not the latest
// reply, and the overlay must still return to zero when the stale reply is dropped.
TEST_F(HonoursListScreen, PickingAThenBShowsBEvenWhenAAnswersLast) {
    answer(honoursSeasonsPath, seasonsJson());
    // The server answers by path whatever the query asks for, so the opening record is the cup
    // even though the championship is first in the list. It gives the label a known starting
    // value.
    answer(honoursCompetitionPath, envelope(competitionJson(35, "Coppa", teamsJson({1, 2}))));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);
    ASSERT_EQ(labelText(seasons->competitionLabel), "Coppa") << "the first record";

    // A (the championship) is slow, B (the cup) is quick.
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({1, 2, 3, 4}))), 0.5);
    UIDriver driver(seasons);
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionBoxButton"));
    auto picker = openedPicker(seasons);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->headerTitle, localizedString("select_a_competition"));
    picker->tableView.lock()->tapRow({0, 0});
    // Waits until the slow request has reached the server: seasons, first record and A make three.
    // Changing the reply earlier could hand B's quick answer to A's request.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 3; }));
    // Replaces the slow reply for later requests. A has already been received and still gets its
    // delayed answer.
    answer(honoursCompetitionPath, envelope(competitionJson(35, "Coppa", teamsJson({2, 1}))));
    settle();
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionBoxButton"));
    picker = openedPicker(seasons);
    ASSERT_TRUE(picker);
    picker->tableView.lock()->tapRow({0, 1});
    // The fourth request is B's, after the seasons, the first record and A.
    ASSERT_TRUE(waitUntilIdle(4));
    // Both answers are in: the slow one came last and was dropped.
    ASSERT_TRUE(pumpUntil([&] { return ActivityIndicatorView::shared()->counter() == 0; }));
    settle();

    auto asked = requestsTo(honoursCompetitionPath);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(queryParameters(asked[1].query), (std::set<std::string>{"id_a_s=2021", "id_a_c=34"}));
    EXPECT_EQ(queryParameters(asked[2].query), (std::set<std::string>{"id_a_s=2021", "id_a_c=35"}));
    EXPECT_EQ(labelText(seasons->competitionLabel), "Coppa");
    // These counts tell the two replies apart: B's two teams give no podium and two rows, while
    // A's four would give a podium and one row.
    EXPECT_FALSE(seasons->shouldPodiumBeVisible);
    EXPECT_EQ(seasons->tableView.lock()->numberOfRows(0), 2);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// When a record carries matches, the table changes shape: no podium and no ranking rows, but the
// winner first and then one row for each leg.
TEST_F(HonoursListScreen, FinalMatchesShowTheWinnerThenEachLegAndTheDescriptionExpands) {
    // The second leg swaps the sides, with 102 as team A. The field r_sr is null in the first
    // match and absent in the second, and both forms must decode.
    const std::string matches =
        R"([{"id":1,"id_a_c":34,"id_a":101,"id_b":102,"tot_a":72.5,"tot_b":70,"g_a":2,"g_b":1,"descr":"<b>Andata</b>","r_sr":null},
            {"id":2,"id_a_c":34,"id_a":102,"id_b":101,"tot_a":66,"tot_b":68.5,"g_a":1,"g_b":1,"descr":"Ritorno"}])";
    // 300 characters do not fit on one line, which is what makes the label for reading on appear.
    const std::string description(300, 'x');
    answer(honoursSeasonsPath, seasonsJson());
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({2, 1, 3, 4}), description, matches)));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);
    auto table = seasons->tableView.lock();

    EXPECT_TRUE(seasons->shouldShowCalendar);
    EXPECT_FALSE(seasons->shouldPodiumBeVisible) << "no podium with final matches";
    EXPECT_EQ(table->headerView(0), nullptr);
    // One winner row plus two matches makes three. The four teams in the record do not add rows of
    // their own.
    ASSERT_EQ(table->numberOfRows(0), 3);
    auto winner = std::dynamic_pointer_cast<HonoursListRankingsLogoCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(winner);
    EXPECT_EQ(labelText(winner->teamLabel), "Squadra 1");
    EXPECT_EQ(labelText(winner->positionLabel), "");
    auto first = std::dynamic_pointer_cast<HonoursListCalendarCell>(table->cellForRow({0, 1}));
    auto second = std::dynamic_pointer_cast<HonoursListCalendarCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(labelText(first->matchTypeLabel), "FINALE ANDATA");
    EXPECT_EQ(labelText(second->matchTypeLabel), "FINALE RITORNO");
    EXPECT_EQ(labelText(first->leftTeamLabel), "Squadra 1");
    EXPECT_EQ(labelText(first->rightTeamLabel), "Squadra 2");
    // Team A of the second leg is 102, so the left side reads Squadra 2. Sides follow the match
    // data and not the final ranking.
    EXPECT_EQ(labelText(second->leftTeamLabel), "Squadra 2");
    EXPECT_EQ(table->tableFooterView(), seasons->owlView);
    // Each leg's row is as tall as what it shows, so no row runs into the next.
    for (const auto& leg : {first, second}) {
        const auto description = leg->descriptionView.lock();
        // Compares bottom edges in window coordinates, because the description is nested inside
        // the cell. A fixed row height too small for the text would fail here.
        EXPECT_LE(description->convertToWindow({0, description->bounds().height()}).y,
                  leg->convertToWindow({0, leg->bounds().height()}).y);
    }

    // The long description: one line with "Leggi Tutto...", a tap opens it.
    EXPECT_EQ(table->tableHeaderView(), seasons->competitionDescriptionView);
    auto readAll = seasons->competitionReadAllLabel.lock();
    EXPECT_FALSE(readAll->isHidden());
    EXPECT_EQ(labelText(seasons->competitionReadAllLabel), "Leggi Tutto...");
    // The search for the button starts at the description view, which the table holds as its
    // header.
    UIDriver driver(seasons->competitionDescriptionView);
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionDescriptionButton"));
    // Zero lines means no limit, so the text is fully open. The second tap must bring back the
    // limit of one.
    EXPECT_EQ(seasons->competitionDescriptionLabel.lock()->numberOfLines, 0);
    EXPECT_EQ(labelText(seasons->competitionReadAllLabel), "Nascondi...");
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionDescriptionButton"));
    EXPECT_EQ(seasons->competitionDescriptionLabel.lock()->numberOfLines, 1);
    EXPECT_EQ(labelText(seasons->competitionReadAllLabel), "Leggi Tutto...");
}

// With a single match the title is just FINALE, and an empty description hides its view and gives
// back the height.
TEST_F(HonoursListScreen, AFinalOfOneMatchHasNoLegsAndARowWithoutDescriptionIsShorter) {
    // The word final is an ordinary variable name here. C++ gives it a special meaning only in
    // class and virtual function declarations.
    const std::string final =
        R"([{"id":1,"id_a_c":34,"id_a":101,"id_b":102,"tot_a":72.5,"tot_b":70,"g_a":2,"g_b":1,"descr":""}])";
    answer(honoursSeasonsPath, seasonsJson());
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Coppa", teamsJson({2, 1}), "", final)));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto table = seasonsTab(*screen)->tableView.lock();
    // The winner's row and the single match.
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto match = std::dynamic_pointer_cast<HonoursListCalendarCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(match);
    EXPECT_EQ(labelText(match->matchTypeLabel), "FINALE");
    EXPECT_TRUE(match->descriptionView.lock()->isHidden());
    // The teams' names end inside the row.
    const auto name = match->leftTeamLabel.lock();
    EXPECT_LE(name->convertToWindow({0, name->bounds().height()}).y, match->convertToWindow({0, match->bounds().height()}).y);
    EXPECT_LT(match->bounds().height(), 140);
}

// A season whose competitions are all hidden can still be picked, but it has nothing to load. The
// earlier podium must go even though no reply arrives to replace it.
TEST_F(HonoursListScreen, ASeasonWithHiddenCompetitionsClearsTheRecordWithoutARequest) {
    answer(honoursSeasonsPath, envelope("[" + seasonJson(2021, "2021/22", seasonCompetitionJson(34, "Campionato")) + "," +
                                        seasonJson(2020, "2020/21", seasonCompetitionJson(30, "Nascosta", false)) + "]"));
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({1, 2, 3}))));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);
    ASSERT_TRUE(seasons->shouldPodiumBeVisible) << "three teams: the podium and no rows";
    EXPECT_EQ(seasons->tableView.lock()->numberOfRows(0), 0);

    UIDriver driver(seasons);
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.changeSeasonButton"));
    auto picker = openedPicker(seasons);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->headerTitle, localizedString("select_a_season"));
    // Row 1 is the 2020/21 season, since the picker keeps the order of the reply.
    picker->tableView.lock()->tapRow({0, 1});
    // No request is expected after this pick, so the test lets pending work finish and does not
    // wait for a higher request total.
    settle();
    EXPECT_EQ(labelText(seasons->seasonLabel), "Stagione 2020/21");
    EXPECT_TRUE(seasons->chevronView.lock()->isHidden());
    EXPECT_EQ(labelText(seasons->competitionLabel), localizedString("competition_not_available"));
    EXPECT_EQ(seasons->tableView.lock()->numberOfRows(0), 0);
    EXPECT_FALSE(seasons->shouldPodiumBeVisible);
    // The single record request is the one from opening the screen.
    EXPECT_EQ(requestsTo(honoursCompetitionPath).size(), 1u);
    // The competition box opens nothing.
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionBoxButton"));
    // The tap itself succeeds because the button is still there. The null result shows that
    // nothing was presented.
    EXPECT_FALSE(openedPicker(seasons));
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// Badges go by distinct counts and not by row. The counts 2, 5, 0, 3, 5, 1, 2 sort to 5, 5, 3, 2,
// 2, 1, 0: both fives are gold, 3 is silver, both twos are bronze and the rest are standard.
TEST_F(HonoursListScreen, PalmaresBadgesFollowTheRankOfEachCount) {
    answer(honoursSeasonsPath, envelope("[]"));
    answer(honoursPalmaresPath, envelope(palmaresJson({2, 5, 0, 3, 5, 1, 2})));
    auto screen = open();
    // Just the seasons request: an empty list has no competition to ask for, and the palmares wait
    // until their tab is selected.
    ASSERT_TRUE(waitUntilIdle(1));
    auto seasons = seasonsTab(*screen);
    EXPECT_EQ(seasons->noDataView.lock()->alpha(), 1) << "no seasons at all: the empty state";
    ASSERT_TRUE(screen->tabs->selectTab(1));
    ASSERT_TRUE(waitUntilIdle(2));
    auto palmares = palmaresTab(*screen);

    using T = HonoursListPalmaresType;
    EXPECT_THAT(palmares->types,
                testing::ElementsAre(T::gold, T::gold, T::silver, T::bronze, T::bronze, T::standard, T::standard));
    auto table = palmares->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 7);
    // The number in a name is the coach's place in the reply, counted from 1. The fives stand at
    // places 2 and 5, so Mister 2 comes before Mister 5, and the twos at places 1 and 7 follow the
    // same rule.
    const std::vector<std::string> names = {"Mister 2", "Mister 5", "Mister 4", "Mister 1", "Mister 7", "Mister 6", "Mister 3"};
    const std::vector<std::string> counts = {"5", "5", "3", "2", "2", "1", "0"};
    for (int row = 0; row < 7; ++row) {
        auto cell = std::dynamic_pointer_cast<HonoursListPalmaresCell>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(labelText(cell->misterNameLabel), names[row]) << "equal counts keep the server's order";
        EXPECT_EQ(labelText(cell->numberOfTrophiesLabel), counts[row]);
        // The types list runs parallel to the rows, so the type at an index gives the expected
        // fill and border of that row's badge.
        const auto [fill, border] = badgeColors(palmares->types[row]);
        EXPECT_EQ(cell->numberOfTrophiesLabel.lock()->backgroundColor(), std::optional<ui::Color>(fill)) << row;
        EXPECT_EQ(cell->numberOfTrophiesLabel.lock()->layer().borderColor, border) << row;
    }
    EXPECT_EQ(table->headerView(0), palmares->tableHeaderView);
    EXPECT_EQ(table->alpha(), 1);
    const auto top = table->contentInset.top;
    // Calls the banner's callback directly with a height of 50. Only the bottom inset may change,
    // so the top one was saved just before.
    palmares->adsBannerViewWithHeightDidChangeTo(50);
    EXPECT_EQ(table->contentInset.bottom, 50) << "room for the banner";
    EXPECT_EQ(table->contentInset.top, top);
    EXPECT_EQ(palmares->noDataLabel.lock()->alpha(), 0);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// Closing the editor may follow a change to any of the data, so both tabs load again, including
// the one that has not been shown yet.
TEST_F(HonoursListScreen, AnAdministratorClosingTheEditorReloadsBothTabs) {
    {
        // The inner block drops the database handle before the screen opens. The flag has to be
        // written by then, because the editor button depends on it.
        auto handle = realm();
        RealmManager::updateFields(handle, [&] { RLM_Login::current(handle)->is_admin = true; });
    }
    answer(honoursSeasonsPath, seasonsJson());
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({1, 2}))));
    answer(honoursPalmaresPath, envelope(palmaresJson({1}), 5));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_TRUE(requestsTo(honoursPalmaresPath).empty()) << "the palmares tab has not been opened";

    auto add = screen->navigationItem().rightBarButtonItem();
    // The pointer is checked before the tap, so a missing button fails the assertion instead of
    // being dereferenced.
    ASSERT_TRUE(add && add->tap());
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<WebViewController>(navigation->topViewController()));
    // Counted with the editor already open, so the three requests awaited after the pop are the
    // seasons, the record and the palmares.
    const auto before = server.requestCount();
    navigation->popViewController(true);
    settle();
    ASSERT_TRUE(waitUntilIdle(before + 3));
    EXPECT_EQ(requestsTo(honoursSeasonsPath).size(), 2u);
    EXPECT_EQ(requestsTo(honoursCompetitionPath).size(), 2u);
    ASSERT_EQ(requestsTo(honoursPalmaresPath).size(), 1u) << "the palmares reload, though its tab was never opened";
    auto palmares = palmaresTab(*screen);
    // The tab's controller already holds the reloaded list, although the tab has not been
    // selected.
    EXPECT_EQ(palmares->palmares.size(), 1u);

    // Opening the tab loads once more, with no stored "state" sent.
    ASSERT_TRUE(screen->tabs->selectTab(1));
    // Waits on this path's own count, because the earlier reload already added one palmares
    // request.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(honoursPalmaresPath).size() == 2; })) << dumpPaths();
    // A total of zero is already met, so this waits only for the work in progress to finish.
    ASSERT_TRUE(waitUntilIdle(0));
    auto asked = requestsTo(honoursPalmaresPath);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].hasHeader("state"));
    EXPECT_EQ(palmares->tableView.lock()->numberOfRows(0), 1);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// No administrator flag is set here, which makes the user an ordinary member.
TEST_F(HonoursListScreen, AMemberSeesNoEditorButtonAndTheTitleBlockWithoutALeague) {
    answer(honoursSeasonsPath, envelope("[]"));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(1));
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems.empty());
    EXPECT_EQ(screen->controllers.size(), 2u);
    EXPECT_THAT(screen->tabs->items(), testing::ElementsAre(localizedString("seasons"), localizedString("palmares")));
    EXPECT_EQ(screen->tabs->tabBarHeight(), 35);
    // The title block is the last left item (after the back arrow): no league, no title; the subtitle shows.
    std::vector<std::string> texts;
    for (const auto& item : screen->navigationItem().leftBarButtonItems) {
        // Items without a custom view, such as a plain button, have no labels to search.
        if (!item->customView) continue;
        UIDriver driver(item->customView);
        // The predicate keeps labels only, which is what makes the static cast in the loop valid.
        for (const auto& view : driver.findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; })) {
            auto label = std::static_pointer_cast<ui::Label>(view);
            // A label without text is recorded as an empty string, so the missing league title can
            // be matched below. Hidden labels are left out, so a hidden subtitle would fail the
            // test.
            if (!label->isHidden()) texts.push_back(label->text().value_or(""));
        }
    }
    EXPECT_THAT(texts, testing::Contains(localizedString("honours_list")));
    EXPECT_THAT(texts, testing::Contains(""));
}

// Unlike CALB01, this failure must not clear anything: the user sees the server's text in a toast
// and keeps the record that was on screen.
TEST_F(HonoursListScreen, AFailedRecordToastsAndKeepsThePodiumAndRows) {
    answer(honoursSeasonsPath, seasonsJson());
    answer(honoursCompetitionPath, envelope(competitionJson(34, "Campionato", teamsJson({1, 2, 3, 4, 5}))));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(2));
    auto seasons = seasonsTab(*screen);
    ASSERT_TRUE(seasons->shouldPodiumBeVisible);
    ASSERT_EQ(seasons->tableView.lock()->numberOfRows(0), 2);

    // Replaces the good reply once the first record is shown, so the failure meets a filled
    // screen.
    server.route("/" + std::string(honoursCompetitionPath),
                 Route(200, {}, R"({"success":false,"error_msgs":[{"id":"CALB02","descrizione":"Errore del server"}]})",
                       "application/json"));
    UIDriver driver(seasons);
    ASSERT_TRUE(driver.tap("HonoursListSeasonsController.competitionBoxButton"));
    auto picker = openedPicker(seasons);
    ASSERT_TRUE(picker);
    picker->tableView.lock()->tapRow({0, 1});
    ASSERT_TRUE(waitUntilIdle(3));
    EXPECT_EQ(toastText(), "Errore del server");
    // The cup was picked, yet the label still names the championship. The label changes with a
    // loaded record and not with the tap, so it keeps matching the rows below it.
    EXPECT_EQ(labelText(seasons->competitionLabel), "Campionato");
    EXPECT_TRUE(seasons->shouldPodiumBeVisible);
    EXPECT_EQ(seasons->tableView.lock()->headerView(0), seasons->podiumView);
    EXPECT_EQ(labelText(seasons->podiumView->firstStepView.lock()->teamNameLabel), "Squadra 1");
    EXPECT_EQ(seasons->tableView.lock()->numberOfRows(0), 2);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// A failed load and an empty list look different: the failure shows a toast without the empty
// label, and the empty list shows the label without a toast.
TEST_F(HonoursListScreen, AFailedPalmaresToastsAndAnEmptyOneShowsTheEmptyLabel) {
    answer(honoursSeasonsPath, envelope("[]"));
    server.route("/" + std::string(honoursPalmaresPath),
                 Route(200, {}, R"({"success":false,"error_msgs":[{"id":"ALB9","descrizione":"Palmares non disponibile"}]})",
                       "application/json"));
    auto screen = open();
    ASSERT_TRUE(waitUntilIdle(1));
    ASSERT_TRUE(screen->tabs->selectTab(1));
    ASSERT_TRUE(waitUntilIdle(2));
    auto palmares = palmaresTab(*screen);
    EXPECT_EQ(toastText(), "Palmares non disponibile");
    EXPECT_TRUE(palmares->palmares.empty());
    EXPECT_EQ(palmares->noDataLabel.lock()->alpha(), 0) << "a failure leaves the screen as it was";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    // Clears the first toast, so that the later check for no toast speaks about the second load.
    ToastView::hideBanner(false);
    settle(5);

    // An envelope without data is an empty list.
    answer(honoursPalmaresPath, R"({"success":true,"update":true})");
    // Starts the load directly, without changing tabs, so exactly one more request brings the
    // total to three.
    reloadHonoursListPalmares(palmares);
    ASSERT_TRUE(waitUntilIdle(3));
    EXPECT_EQ(toastText(), "");
    auto table = palmares->tableView.lock();
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_NE(table->headerView(0), palmares->tableHeaderView) << "no header above an empty list";
    // The table and the empty label trade places: one is fully transparent while the other is
    // fully visible.
    EXPECT_EQ(table->alpha(), 0);
    EXPECT_EQ(palmares->noDataLabel.lock()->alpha(), 1);
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

} // namespace
} // namespace drovo::test
