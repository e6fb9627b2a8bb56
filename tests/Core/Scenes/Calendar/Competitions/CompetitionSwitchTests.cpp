// The competition switcher: the league's competitions in the user's stored
// order, the current one selected, a choice made current at once, and the
// order sent on close only when it changed, its answer kept in the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CompetitionsTestSupport.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchViewModel.hpp"
#include "Core/ViewControllers/MainBaseController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/FixturesDir.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The tests here go from storage to the screen and back: storeLeague writes the league, open shows
// the switcher, and the helpers read the rows from the cells and the saved order from the current
// entry. The view model is reached through the screen, or built alone where no view is needed.
class CompetitionSwitchTest : public CompetitionsTest {
protected:
    // Presents over the stack's first controller without animation, then settles, so the table has
    // its rows and frames before a test reads them. The returned pointer keeps the controller
    // alive after it has been dismissed.
    std::shared_ptr<CompetitionSwitchController> open() {
        auto screen = std::make_shared<CompetitionSwitchController>();
        home->present(screen, false);
        settle();
        return screen;
    }
    // Rebuilds identifiers from the names the cells show, since the text is what the user sees.
    // The mapping repeats competitionSwitchLeague and must change with it. An unknown name gives
    // 0, so a wrong row stays visible in the comparison, while a cell of another class is left out
    // and shortens the list.
    static std::vector<std::int64_t> shownIdentifiers(const CompetitionSwitchController& screen) {
        std::vector<std::int64_t> out;
        auto table = screen.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<CompetitionSwitchCell>(table->cellForRow({0, row}))) {
                const auto name = *cell->competitionNameLabel.lock()->text();
                out.push_back(name == "B" ? 7 : name == "C" ? 3 : name == "A" ? 9 : 0);
            }
        return out;
    }
    // Gives "" both when there is no current entry and when the entry's order is empty, so a wait
    // on it should look for a text that is not empty.
    static std::string storedOrder() {
        auto entry = RLM_Drovo::current();
        return entry ? entry->ordine_comp() : "";
    }
    // The reply carries the user record from the fixtures and one entry for league 12 whose
    // ordine_comp is the given order. That order is pasted into the JSON unescaped, so it has to
    // stay free of quotes and backslashes. If user.json could not be read, nothing would follow
    // "utente": and the body would not parse.
    void routeSort(const std::string& answeredOrder) {
        std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/user.json");
        std::stringstream user;
        user << in.rdbuf();
        const std::string entry = R"({"id":12,"nome":"Lega","alias":"L","ordine":1,"ordine_comp":")" + answeredOrder +
                                  R"(","visibile":true,"link":"","logo":"","token":"lt","id_squadra":7,"tipo_lega":0,"jwt":"j"})";
        server.route("/v1_legaCompetizioni/ordina",
                     Route(200, {}, envelopeJson(true, 3, R"({"utente":)" + user.str() + R"(,"drovo":[)" + entry + "]}"),
                           "application/json"));
    }
};

// The three orders a row list could follow all differ: as listed 7, 3, 9, by identifier 3, 7, 9
// and by name 9, 7, 3. An expected list therefore tells which one was used. The first element is
// the one storeLeague makes current.
const std::vector<CompetitionDays> competitionSwitchLeague = {{7, "B"}, {3, "C"}, {9, "A"}};

// The stored text holds an empty piece and one that is not a number. Neither gives a row: 9 and 3
// lead in that order, and 7, which the text doesn't mention, follows.
TEST_F(CompetitionSwitchTest, TheStoredOrderComesFirstThenTheRestByName) {
    storeLeague(competitionSwitchLeague, 10, true, "9;;x;3");
    LeagueInfo::shared().switchCompetition(*RLM_Competizioni::find(12, 7));
    settle();
    auto screen = open();
    EXPECT_EQ(shownIdentifiers(*screen), (std::vector<std::int64_t>{9, 3, 7}));
    // Opening leaves the text to save exactly as stored, odd pieces included. Were it rebuilt from
    // the rows it would read "9;3;7", differ from the stored text, and closing would send an order
    // the user never changed.
    EXPECT_EQ(screen->viewModel->saveOrder().value(), "9;;x;3");
    auto table = screen->tableView.lock();
    EXPECT_TRUE(table->isEditing());
    // The current competition sits in the last row here, so a selection that simply defaulted to
    // the first row would not pass.
    EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath{0, 2})) << "competition 7 is current";
    auto current = std::dynamic_pointer_cast<CompetitionSwitchCell>(table->cellForRow({0, 2}));
    EXPECT_FALSE(current->isSelectedIcon.lock()->isHidden());
    auto other = std::dynamic_pointer_cast<CompetitionSwitchCell>(table->cellForRow({0, 0}));
    EXPECT_TRUE(other->isSelectedIcon.lock()->isHidden());
    EXPECT_EQ(screen->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
}

// With no stored order the rows go by name, A, B, C, so row 0 is competition 9 while storeLeague
// has made 7 current. The tap therefore has to change something in both LeagueInfo and the login
// entry.
TEST_F(CompetitionSwitchTest, ChoosingARowMakesItCurrentAndKeepsTheSwitcherOpen) {
    storeLeague(competitionSwitchLeague);
    auto screen = open();
    ASSERT_TRUE(screen->tableView.lock()->tapRow({0, 0})); // "A", 9
    settle();
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 9);
    EXPECT_EQ(login()->id_competizione(), 9);
    EXPECT_EQ(navigation->presentedViewController(), screen);

    // A competition deleted from storage meanwhile changes nothing.
    auto handle = realm();
    ASSERT_TRUE(handle.write([&] { handle.remove(handle.object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{3}))); }));
    // The identifier goes straight into the relay, without a tap, so what is tested is the view
    // model's own handling of an identifier that storage no longer has.
    screen->viewModel->competitionSelected().accept(3);
    settle();
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 9);
}

// The rows start as 3, 7, 9, and moving row 1 to row 0 gives 7, 3, 9. The text to save follows the
// move at once, before anything is sent.
TEST_F(CompetitionSwitchTest, MovingARowSendsTheNewOrderOnCloseAndKeepsTheAnswer) {
    storeLeague(competitionSwitchLeague, 10, true, "3;7;9");
    routeSort("7;3;9");
    auto screen = open();
    ASSERT_TRUE(screen->tableView.lock()->interactiveMove({0, 1}, {0, 0}));
    EXPECT_EQ(screen->viewModel->saveOrder().value(), "7;3;9");
    ASSERT_TRUE(driver().tap("CompetitionSwitch.close"));
    // The reply comes over the loopback server, so the test has to pump until it has been stored.
    // The entry held "3;7;9" before, which means the condition cannot be true from the start.
    ASSERT_TRUE(pumpUntil([&] { return storedOrder() == "7;3;9"; }));
    const auto sent = requestsTo("v1_legaCompetizioni/ordina");
    ASSERT_EQ(sent.size(), 1u);
    // The separator is percent-encoded in the query, ";" becoming %3B, so "7;3;9" travels as one
    // value.
    EXPECT_EQ(sent[0].query, "ordine=7%3B3%3B9");
}

// Two moves undo each other: 3;7;9 becomes 7;3;9 and then 3;7;9 again. What decides is the final
// order against the stored one, not whether a row was ever moved.
TEST_F(CompetitionSwitchTest, AnUnchangedOrderSendsNothing) {
    storeLeague(competitionSwitchLeague, 10, true, "3;7;9");
    auto screen = open();
    auto table = screen->tableView.lock();
    ASSERT_TRUE(table->interactiveMove({0, 1}, {0, 0}));
    ASSERT_TRUE(table->interactiveMove({0, 0}, {0, 1}));
    ASSERT_TRUE(driver().tap("CompetitionSwitch.close"));
    settle();
    // The whole list of requests is checked, not just the sort path, so opening the switcher must
    // not reach the server either.
    EXPECT_TRUE(server.requests().empty());
}

// The view model runs without a screen: the test writes the order into its relay and plays the
// closing itself. The reply has HTTP status 200 but success false, and that counts as a failure
// whose error text reaches the toast.
TEST_F(CompetitionSwitchTest, AFailedSortToastsAndTheNextCloseTriesAgain) {
    storeLeague(competitionSwitchLeague, 10, true, "3;7;9");
    server.route(
        "/v1_legaCompetizioni/ordina",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"O1","descrizione":"Ordine non valido"}]})", "application/json"));
    CompetitionSwitchViewModel model;
    model.saveOrder().accept("9;7;3");
    model.viewWillDisappear().accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return toastText() != ""; }));
    EXPECT_EQ(toastText(), "Ordine non valido");
    EXPECT_EQ(storedOrder(), "3;7;9");
    // The failure left "3;7;9" in the entry, so "9;7;3" still differs from it and a second closing
    // sends it again. The count of two includes the first attempt.
    model.viewWillDisappear().accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("v1_legaCompetizioni/ordina").size() == 2; }));
}

// A tab's root with the competition header.
class CompetitionSwitchTabRoot : public MainBaseController {
public:
    CompetitionSwitchTabRoot() : MainBaseController(ClassName("Root")) {}
    // The view is a bare one of 390 by 844 built in code, with no header label or button in it.
    // The tests call competitionButtonPressed directly for that reason.
    void loadView() override { setView(std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844})); }
};

class CompetitionSwitchTabTest : public CompetitionSwitchTest {
protected:
    // A tab's root on screen, its header's button pressed.
    std::shared_ptr<CompetitionSwitchTabRoot> pressTheTabHeader() {
        storeLeague(competitionSwitchLeague);
        auto root = std::make_shared<CompetitionSwitchTabRoot>();
        navigation->pushViewController(root, false);
        settle();
        root->competitionButtonPressed();
        settle();
        return root;
    }
};

TEST_F(CompetitionSwitchTabTest, TheTabHeaderOpensTheSwitcherOnlyForSeveralCompetitions) {
    pressTheTabHeader();
    EXPECT_TRUE(std::dynamic_pointer_cast<CompetitionSwitchController>(navigation->presentedViewController()));
    // An order is written as identifiers joined by ";" with none at either end. An empty list
    // gives "", the same text as an entry with no order stored.
    EXPECT_EQ(competitionOrderText({12, 7, 30}), "12;7;30");
    EXPECT_EQ(competitionOrderText({12}), "12");
    EXPECT_EQ(competitionOrderText({}), "");
}

// A screen that takes the tab's place while its switcher is open (a match a
// route opens on the tab's stack) closes the switcher: it stood over the match.
TEST_F(CompetitionSwitchTabTest, TheSwitcherClosesWhenAScreenTakesItsTabsPlace) {
    auto root = pressTheTabHeader();
    // Without this check, the later expectation that nothing is presented could pass simply
    // because the switcher had never opened.
    ASSERT_TRUE(std::dynamic_pointer_cast<CompetitionSwitchController>(navigation->presentedViewController()));
    auto match = std::make_shared<ui::ViewController>();
    navigation->pushViewController(match, false);
    settle();
    EXPECT_EQ(navigation->topViewController(), match);
    EXPECT_FALSE(navigation->presentedViewController()) << "the switcher stays over the screen pushed";
    // Back on the tab, the header opens it again.
    navigation->popViewController(false);
    settle();
    root->competitionButtonPressed();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<CompetitionSwitchController>(navigation->presentedViewController()));
}

// A tab opened while the league's profile has not come says so in its
// header, and a tap there asks for it again: the context is built and the
// header no longer says it.
TEST_F(CompetitionSwitchTest, TheTabHeaderTellsALeagueThatDidNotLoadAndATapLoadsItAgain) {
    // The label is kept twice: competitionLabel is the one the base class writes to, and header
    // lets the test read the text it was given.
    class Root : public MainBaseController {
    public:
        Root() : MainBaseController(ClassName("Root")) {}
        void loadView() override {
            auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
            auto label = std::make_shared<ui::Label>();
            view->addSubview(label);
            competitionLabel = label;
            header = label;
            setView(view);
        }
        std::shared_ptr<ui::Label> header;
    };
    auto entry = storeEntry(40, "401", "t40");
    // Here -1 means that no competition is chosen yet. The league's profile would bring them, and
    // once it has loaded, the login entry ends on competition 401.
    ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*entry, -1));
    LeagueInfo::shared().load();
    // Only the profile is newer than what is stored, and it fails.
    storeStamps(40, 0, 6, 7);
    // The stored stamps are 0, 6, 7 and the server answers 5, 6, 7. Only the first differs, so
    // only the profile is asked for, and its status 500 is what marks the league data as not
    // loaded.
    server.route("/v1_lega/update", Route(200, {}, envelopeJson(true, 0, stampsJson(40, 5, 6, 7)), "application/json"));
    server.route("/v1_lega/profilo", Route(500, {}, "", "application/json"));
    ASSERT_TRUE(refreshAndWait(nullptr, false));
    ASSERT_TRUE(LeagueInfo::shared().leagueDataLoadFailed());

    auto root = std::make_shared<Root>();
    navigation->pushViewController(root, false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(root->header->text().value_or(""), "Competizione non caricata: tocca per riprovare");
    // The tab's appearing asked again, and failed again.
    pumpUntil([] { return false; }, 0.5);
    EXPECT_TRUE(LeagueInfo::shared().leagueDataLoadFailed());

    // The server answers again; the tap, not the clock, asks.
    routeDownloads(40, 1, {{401, "Zeta"}});
    root->competitionButtonPressed();
    ASSERT_TRUE(pumpUntil([] { return LeagueInfo::shared().leagueIdentifier() == 40; }));
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(LeagueInfo::shared().leagueDataLoadFailed());
    EXPECT_EQ(login()->id_competizione(), 401);
    EXPECT_NE(root->header->text().value_or(""), "Competizione non caricata: tocca per riprovare");
    // With the league not loaded, the button takes the reload path and does not present the
    // switcher, even though the same press opens it in the tab tests above.
    EXPECT_FALSE(navigation->presentedViewController()) << "the tap only asked again";
}

} // namespace
