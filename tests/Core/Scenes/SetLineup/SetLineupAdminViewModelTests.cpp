// The administrator's line-up list against the loopback server: matchdays of
// a competition, team statuses after the first appearance, the search, no
// reload for the same competition and matchday, and opening a team.
#include <gtest/gtest.h>

#include <tuple>

#include <memory>
#include <string>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupScreenTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Fixture for the list of teams: two teams, 42 and 43, a canned status reply, and a view model
// whose outputs are copied into members. The tests drive the view model's relays, or the screen
// built on it, and read those copies.
class AdminListTest : public SetLineupScreenTest {
protected:
    void SetUp() override {
        SetLineupScreenTest::SetUp();
        storeOpenable();
        storeTeam(true, 43);
        // Installed for each test, so a count of zero requests to this address means that the view
        // model did not ask. In the reply, 0 for team 42 becomes the "set" icon and -1 for team 43
        // the "not set" one.
        server.route("/v1_legaFormazioni/Lista",
                     Route(200, {}, R"({"success":true,"data":[{"id":42,"a":0},{"id":43,"a":-1}]})", "application/json"));
        vm = std::make_shared<SetLineupAdminViewModel>();
        vm->setReferenceController(home);
        // The day texts and the no-day flags are kept as a history, whereas the rows are
        // overwritten and always show the latest list.
        vm->leagueDay().subscribe([&](const std::string& d) { days.push_back(d); }).disposed(bag);
        vm->noLegaueDay().asObservable().subscribe([&](bool n) { noDay.push_back(n); }).disposed(bag);
        vm->teams().drive([&](const std::vector<SetLineupAdminCellViewModel>& t) { rows = t; }).disposed(bag);
    }

    // Picks competition 7 with the given matchdays and returns once a day has been chosen or found
    // missing. The fatal checks inside leave only this helper, not the test that called it.
    void pickSeven(const std::string& daysReply) {
        server.route("/v1_legaFormazioni/GiornateNonCalcolate", Route(200, {}, daysReply, "application/json"));
        // Counted before the pick, so the wait below can end only on a new request and not on an
        // earlier one.
        const auto before = requestsTo("/v1_legaFormazioni/GiornateNonCalcolate");
        vm->pickCompetition(7);
        ASSERT_TRUE(pumpUntil([&] { return requestsTo("/v1_legaFormazioni/GiornateNonCalcolate") > before; }));
        // Zero counts as not decided yet. The wait ends either on no value, which is what an empty
        // reply gives, or on a real day such as 12.
        ASSERT_TRUE(pumpUntil([&] { return !vm->selectedLeagueDay().value() || *vm->selectedLeagueDay().value() != 0; }));
        dispatch::TestMode::runUntilIdle();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.teamName);
        return out;
    }

    std::shared_ptr<SetLineupAdminViewModel> vm;
    rx::DisposeBag bag;
    std::vector<std::string> days;
    std::vector<bool> noDay;
    std::vector<SetLineupAdminCellViewModel> rows;
};

// The empty reply leaves no day to ask about, so even the screen's appearance must not send a
// request for the statuses.
TEST_F(AdminListTest, ACompetitionWithoutDaysShowsNothing) {
    pickSeven(R"({"success":true,"data":[]})");
    vm->viewDidAppear().accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(vm->leagueDays().empty());
    ASSERT_FALSE(days.empty());
    // The label falls back to a dash, and the flag checked next says that there is no day.
    EXPECT_EQ(days.back(), "-");
    ASSERT_FALSE(noDay.empty());
    EXPECT_TRUE(noDay.back());
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/Lista"), 0u);
}

// One long run on a single pair, competition 7 and day 12. The request counts at the end cover
// everything before them, so they also show that searching works on rows already loaded.
TEST_F(AdminListTest, StatusesSearchAndNoReloadForTheSamePair) {
    pickSeven(R"({"success":true,"data":[12,13]})");
    // Of the days 12 and 13 the first is chosen without any further pick.
    EXPECT_EQ(days.back(), "12° giornata di lega");
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/Lista"), 0u) << "nothing before the first appearance";
    vm->viewDidAppear().accept(rx::Void{});
    // The reply comes over the loopback server, so the rows have to be waited for before they are
    // indexed.
    ASSERT_TRUE(pumpUntil([&] { return rows.size() == 2; }));
    // Taken right after the rows arrive, while the status request is the last one the server has
    // seen.
    const auto lista = server.requests().back();
    EXPECT_NE(lista.query.find("id_comp=7"), std::string::npos);
    EXPECT_NE(lista.query.find("giornata=12"), std::string::npos);
    EXPECT_EQ(rows[0].statusIconName, "lineup-admin-set");
    EXPECT_EQ(rows[1].statusIconName, "lineup-admin-not-set");
    // The search below also looks at this name, and "BRU" is found in the middle of it.
    EXPECT_EQ(rows[0].managerName, "Anna & Bruno");

    vm->teamSearchText().accept(std::string("DREAM"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(names(), std::vector<std::string>{"Dream Team"}) << "by team name, any case";
    // Neither team is dropped, so the coach names are searched as well as the team names.
    vm->teamSearchText().accept(std::string("BRU"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(rows.size(), 2u) << "by coach name";
    vm->teamSearchText().accept(std::string("zzz"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(rows.empty());
    // No value means no filter: both rows come back, again without a request.
    vm->teamSearchText().accept(std::nullopt);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(rows.size(), 2u);

    // A second appearance, as when returning from another screen.
    vm->viewDidAppear().accept(rx::Void{});
    // Nothing is expected to happen, so there is no condition to wait for; settling gives an
    // unwanted request the time to show up in the count.
    settle();
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/Lista"), 1u) << "same pair: no reload";
    const auto dayRequests = requestsTo("/v1_legaFormazioni/GiornateNonCalcolate");
    vm->pickCompetition(7);
    settle();
    EXPECT_EQ(requestsTo("/v1_legaFormazioni/GiornateNonCalcolate"), dayRequests) << "the same pick again changes nothing";
    EXPECT_EQ(vm->selectedLeagueDay().value(), std::optional<std::int64_t>(12));
}

// The appearance is never signalled here, so the tap is answered without the list having been
// loaded.
TEST_F(AdminListTest, ATappedTeamOpensItsEditorAsAdministrator) {
    pickSeven(R"({"success":true,"data":[12]})");
    // The relay takes the team's identifier, not a row index.
    vm->teamTapped().accept(42);
    settle();
    // The cast gives null when another screen is on top, which the fatal check catches before the
    // editor is used.
    auto editor = std::dynamic_pointer_cast<SetLineupController>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->viewModel()->isAdmin());
    // The day chosen in the list is handed on to the editor.
    EXPECT_EQ(editor->viewModel()->dataModel()->leagueDay(), std::optional<std::int64_t>(12));
    // Back to the root first, so that the second tap does not start with an editor open. Team 99
    // is unknown and gives a message instead.
    navigation->popToRootViewController(false);
    vm->teamTapped().accept(99);
    settle();
    EXPECT_EQ(toastText(), "Questa squadra non esiste");
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

// Runs the real screen on the fixture's view model: row and footer colours, the two choice sheets,
// the search bar and a row tap. The steps build on each other, so their order matters: the sheets
// must be closed before the search, and the search cleared before the last tap.
TEST_F(AdminListTest, TheScreenColoursRowsByParityAndOpensATeam) {
    auto screen = SetLineupAdminController::make(vm);
    EXPECT_EQ(screen->screenName(), "lineup_creation_admin");
    // Making the screen replaces the reference controller that the fixture had set.
    EXPECT_EQ(vm->referenceController(), screen);
    // The push supplies the appearance, so this test sends none by hand and the statuses still
    // load after the pick.
    navigation->pushViewController(screen, false);
    dispatch::TestMode::runUntilIdle();
    pickSeven(R"({"success":true,"data":[12,13]})");
    ASSERT_TRUE(pumpUntil([&] { return rows.size() == 2; }));
    UIDriver driver(screen->view());
    auto table = driver.find<ui::TableView>("SetLineupAdminController.tableView");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(driver.text("SetLineupAdminController.leagueDayLabel"), "12° giornata di lega");
    const ui::Color light(245 / 255.0, 248 / 255.0, 252 / 255.0);
    {
        // The choices sit on a white card over the rows' light colour, the matchday on two lines when it needs them.
        EXPECT_EQ(driver.find("SetLineupAdminController.topTableHeader")->backgroundColor(), ui::Color::white());
        EXPECT_EQ(driver.find<ui::Label>("SetLineupAdminController.leagueDayLabel")->numberOfLines, 2);
        EXPECT_FALSE(driver.find<ui::SearchBar>("SetLineupAdminController.searchBar")->placeholder().value_or("").empty());
    }
    for (int r = 0; r < 2; ++r) {
        auto cell = table->cellForRow({0, r});
        ASSERT_TRUE(cell) << r;
        UIDriver row(cell);
        EXPECT_EQ(row.text("SetLineupAdminCell.teamName"), rows[static_cast<std::size_t>(r)].teamName);
        // Even rows take the named colour, odd rows the light one. The footer checks further down
        // follow the same alternation.
        EXPECT_EQ(row.find("SetLineupAdminCell.backGround")->backgroundColor(), r % 2 == 0 ? assetColor("iceBlueTwo") : light);
    }
    // Each choice has its chevron, and its sheet points at that chevron (a tablet's popover).
    for (const auto& [area, arrow, title] : {std::tuple{"leagueDayArea", "leagueDayArrow", "Giornata"},
                                             std::tuple{"competitionArea", "competitionArrow", "Competizioni"}}) {
        auto chevron = driver.find<ui::ImageView>(std::string("SetLineupAdminController.") + arrow);
        // The pointer is tested before its image, so a missing chevron fails here instead of being
        // dereferenced.
        ASSERT_TRUE(chevron && chevron->image) << arrow;
        EXPECT_FALSE(chevron->isHidden());
        ASSERT_TRUE(driver.tap(std::string("SetLineupAdminController.") + area)) << area;
        settle();
        // The sheet may hang from the screen or from its navigation controller, so both are tried.
        auto presented =
            screen->presentedViewController() ? screen->presentedViewController() : navigation->presentedViewController();
        auto sheet = std::dynamic_pointer_cast<ui::AlertController>(presented);
        ASSERT_TRUE(sheet) << area;
        EXPECT_EQ(sheet->alertTitle, std::string(title));
        const auto& popover = sheet->popoverPresentationController();
        // The anchor is given as a rectangle within the screen's own view; only its size is
        // compared with the chevron.
        EXPECT_EQ(popover.sourceView.lock(), screen->view());
        EXPECT_EQ(popover.sourceRect.size, chevron->frame().size) << "the chevron's own box";
        ASSERT_TRUE(sheet->tapAction("Annulla"));
        // The next pass looks for a presented controller again, and would find this sheet if it
        // were still closing.
        ASSERT_TRUE(pumpUntil([&] { return !screen->presentedViewController() && !navigation->presentedViewController(); }))
            << area;
    }
    auto footer = driver.find("SetLineupAdminController.tableFooterContainerView");
    ASSERT_TRUE(footer);
    // The footer takes the colour of the last row: index 1 of two rows is odd, hence light. With
    // one row left, index 0 is even and the named colour applies.
    EXPECT_EQ(footer->backgroundColor(), light) << "two rows: the footer continues the second's colour";
    // A search for one team leaves one row: the footer follows the odd count.
    auto search = driver.find<ui::SearchBar>("SetLineupAdminController.searchBar");
    ASSERT_TRUE(search);
    search->type("DREAM");
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(footer->backgroundColor(), assetColor("iceBlueTwo"));
    EXPECT_EQ(table->backgroundColor(), assetColor("iceBlueTwo")) << "past the footer on a tall screen too";
    // Restores both rows, and with them a first row to tap.
    search->clear();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(table->numberOfRows(0), 2);
    EXPECT_TRUE(driver.find("SetLineupAdminController.noDaysView")->isHidden());
    // A tap opens that team's editor as administrator.
    server.route("/v1_legaFormazioni/visualizza", Route(200, {}, lineupScreenRosterReply(), "application/json"));
    table->tapRow({0, 0});
    // The editor opens only after its own data has been fetched, so its arrival is polled for
    // rather than expected at once.
    ASSERT_TRUE(
        pumpUntil([&] { return std::dynamic_pointer_cast<SetLineupController>(navigation->topViewController()) != nullptr; }));
    auto editor = std::dynamic_pointer_cast<SetLineupController>(navigation->topViewController());
    EXPECT_TRUE(editor->viewModel()->isAdmin());
    settle();
    navigation->popToRootViewController(false);
    // Lets the work started by the pop finish before the fixture is taken down.
    settle();
}

} // namespace
} // namespace drovo::test
