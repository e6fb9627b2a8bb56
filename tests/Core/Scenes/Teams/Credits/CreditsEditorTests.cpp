// The credits editor as the super administrator uses it: rows filled from a
// loopback server, amounts typed and signs tapped in the rows, one amount for
// all teams chosen on the sheet, and the save sent to the markets address.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"
#include "Core/Scenes/Teams/Credits/CreditsViewModel.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Scenes/Teams/TeamsScreenSizes.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SelectionFeedbackGenerator.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {
namespace {

// Builds one team of the list reply. The initial credits stay at 500 and the public ones at 0, so
// a test varies only the id, name, total and bonus. The name is pasted in as it is, so a quote or
// backslash in it would break the JSON.
std::string creditsEntry(std::int64_t id, const std::string& name, std::int64_t credits, std::int64_t bonus) {
    return R"({"id":)" + std::to_string(id) + R"(,"nome":")" + name + R"(","logo":"l.png","crediti_iniziali":500,)" +
           R"("bonus_malus":)" + std::to_string(bonus) + R"(,"crediti":)" + std::to_string(credits) + R"(,"crediti_pubblici":0})";
}

// Numbers the teams from 1 to count, each with 400 credits and no bonus, so a test can ask for a
// list of an exact length. A count of 0 gives "[]".
std::string creditsList(std::size_t count) {
    std::string out = "[";
    for (std::size_t i = 1; i <= count; ++i) {
        // The comma goes before each entry but the first, so none is left hanging before the
        // closing bracket, which JSON does not allow.
        if (i > 1) out += ",";
        out += creditsEntry(static_cast<std::int64_t>(i), "Squadra " + std::to_string(i), 400, 0);
    }
    return out + "]";
}

// These two paths are used twice over: to set what the loopback server answers, and to pick the
// recorded requests that a test counts.
const char* const creditsPath = "/v1_legaSquadra/crediti";
const char* const updatePath = "/ms/market/v1/team/credits";

// SetUp stores the data and sets the replies but opens no screen. A test that needs another reply
// therefore changes the route first and calls open() or openAndWait() afterwards.
class CreditsEditorTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        auto handle = realm();
        RealmManager::updateFields(handle, [&] {
            auto login = RLM_Login::current(handle);
            // The league id matches the one given to the stored team below, and the token is the
            // one the save test expects back as "Bearer markets-jwt".
            login->id_lega = 12;
            login->tokenJWT = "markets-jwt";
        });
        // A is stored on the device (coach and division), B and C are not.
        auto team = std::make_shared<RLM_Fantasquadre>();
        // Id 1 ties this stored team to the first entry of the served list. The list reply carries
        // no division, so the "A1" that a save sends for team 1 comes from here, while teams 2 and
        // 3 are sent with an empty one.
        team->id = 1;
        team->id_lega = 12;
        team->nome = "Aquile";
        team->divisione = "A1";
        auto coach = std::make_shared<RLM_Fantasquadre_All>();
        coach->pk = "1_3";
        coach->id = 3;
        // The row shows this name under the team, and the search test finds the team by it.
        coach->nome = "Mario Rossi";
        team->all.append(coach);
        RealmManager::shared().saveObject(team);
        // The totals that the tests count from: Aquile's bonus of -30 becomes -20 once a +10 has
        // been taken, and its credits go from 400 to 410.
        serveList("[" + creditsEntry(1, "Aquile", 400, -30) + "," + creditsEntry(2, "Bisonti", 410, 0) + "," +
                  creditsEntry(3, "Condor", 420, 15) + "]");
        // The usual reply takes a +10 for team 1 (400 becomes 410) and a -5 for team 2 (410
        // becomes 405). It is a bare array, while the list comes inside an envelope. It does not
        // follow what was sent, so a test saving other amounts checks the request or sets its own
        // reply.
        server.route(updatePath, Route(200, {},
                                       R"([{"tid":1,"budg":410,"xbdg":10,"divis":"A1","succ":true},)"
                                       R"({"tid":2,"budg":405,"xbdg":-5,"divis":"","succ":true}])"));
    }
    void TearDown() override {
        // The screen is let go and the pending work is run before the base class takes its own
        // part down.
        screen.reset();
        settle(5);
        LeagueScreenTest::TearDown();
    }

    // May be called again in the middle of a test: requests made from then on get the new list,
    // which is how the tests play a change on the server.
    void serveList(const std::string& list) { server.route(creditsPath, Route(200, {}, envelopeJson(true, 0, list))); }

    // Shows the screen without waiting for the list, so a test can still look at the placeholders
    // or at a failure. The push is not animated, and the queued work is run at once.
    void open() {
        model = std::make_shared<CreditsViewModel>(TeamListCreditsService());
        screen = std::make_shared<CreditsController>(model);
        navigation->pushViewController(screen, false);
        dispatch::TestMode::runUntilIdle();
    }
    void openAndWait(std::size_t rows) {
        open();
        // The model has its rows before the table has drawn them, so the wait on the model is
        // followed by a settle. The exact count matters: waiting for any rows at all would not
        // notice a wrong list.
        ASSERT_TRUE(pumpUntil([&] { return model->rows().size() == rows; }));
        settle();
    }

    std::shared_ptr<ui::TableView> table() const { return UIDriver(screen).find<ui::TableView>("CreditsController.tableView"); }
    // The index counts the rows shown, so under a search 0 is the first match. The cast gives null
    // when the cell is a placeholder, and typeAmount and amountShown check for that.
    std::shared_ptr<TeamCreditsCell> row(int index) const {
        return std::dynamic_pointer_cast<TeamCreditsCell>(table()->cellForRow(ui::IndexPath::forItem(index, 0)));
    }
    // Types into a row's amount field as a person does, after what it shows. The
    // field's rule writes the number itself and refuses the typed change, so
    // only the row's presence is reported.
    bool typeAmount(int index, const std::string& digits) const {
        auto cell = row(index);
        auto field = cell ? UIDriver(cell).find<ui::TextField>("TeamCreditsCell.amount") : nullptr;
        if (!field) return false;
        field->type(digits);
        return true;
    }
    std::string amountShown(int index) const {
        auto cell = row(index);
        // A missing row gives a text of its own, so that it cannot be taken for a field that is
        // merely empty.
        return cell ? UIDriver(cell).text("TeamCreditsCell.amount") : "<no row>";
    }
    // Keeps the order in which the server lists its requests, so index 0 is the first one sent to
    // that path.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }
    // Gives the text of the first label in the current toast, or an empty string when there is no
    // toast. The tests poll it inside pumpUntil, so having no toast must be an ordinary answer and
    // not a failure.
    static std::string toastShown() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }

    // Kept beside the screen so that tests can read all the rows, including those a search hides,
    // and ask for the list again through refresh().
    std::shared_ptr<CreditsViewModel> model;
    std::shared_ptr<CreditsController> screen;
};

TEST_F(CreditsEditorTest, FivePlaceholdersFadeUntilTheRowsArrive) {
    // Not openAndWait: the placeholders must be seen before the reply is handled.
    open();
    auto list = table();
    ASSERT_EQ(list->numberOfSections(), 1);
    ASSERT_EQ(list->numberOfRows(0), 5);
    for (int i = 0; i < 5; ++i) {
        // The cell is asked from the table directly, because row() gives null for anything but a
        // team's cell.
        auto cell = list->cellForRow(ui::IndexPath::forItem(i, 0));
        ASSERT_TRUE(std::dynamic_pointer_cast<TeamCreditsPlaceholderCell>(cell)) << i;
        // Each placeholder is a fifth fainter than the one above it: 1, 0.8, 0.6, 0.4 and 0.2 for
        // the last.
        EXPECT_NEAR(cell->contentView()->alpha(), 1 - 0.2 * i, 1e-9);
    }
    ASSERT_TRUE(pumpUntil([&] { return model->rows().size() == 3; }));
    settle();
    ASSERT_EQ(list->numberOfRows(0), 3);
    auto first = UIDriver(row(0));
    EXPECT_EQ(first.text("TeamCreditsCell.name"), "Aquile");
    EXPECT_EQ(first.text("TeamCreditsCell.coach"), "Mario Rossi");
    EXPECT_EQ(first.text("TeamCreditsCell.initialCredits"), "500");
    EXPECT_EQ(first.text("TeamCreditsCell.currentCredits"), "400");
    EXPECT_EQ(first.text("TeamCreditsCell.adminCredits"), "-30");
    EXPECT_EQ(UIDriver(row(1)).text("TeamCreditsCell.coach"), "") << "a team the device has not stored";
}

TEST_F(CreditsEditorTest, TheSearchSitsUnderTheBarAndTheColumnsHaveTitles) {
    openAndWait(3);
    UIDriver ui(screen);
    auto bar = navigation->navigationBar();
    // Positions are compared in window coordinates, because the bar, the search and the list
    // belong to different parents. The point at the bar's full height is its lower edge, and y
    // grows downwards.
    const double barBottom = bar->convertToWindow({0, bar->bounds().height()}).y;
    auto search = ui.find<ui::SearchBar>("CreditsController.searchBar");
    const double searchTop = search->convertToWindow({0, 0}).y;
    EXPECT_GE(searchTop, barBottom) << "under the bar, where it cannot be seen";
    EXPECT_LE(searchTop, barBottom + 8) << "a band between the bar and the search";
    auto list = table();
    EXPECT_NEAR(list->convertToWindow({0, 0}).y, search->convertToWindow({0, search->bounds().height()}).y, 8);
    // The list starts below the search, so an inset for the bar on top of that would push the
    // first row down a second time.
    EXPECT_NEAR(list->adjustedContentInset().top, 0, 1e-9) << "the list is below the bar: nothing to leave room for";
    const std::pair<const char*, const char*> columns[] = {{"CreditsController.headerInitial", "TeamCreditsCell.initialCredits"},
                                                           {"CreditsController.headerCurrent", "TeamCreditsCell.currentCredits"},
                                                           {"CreditsController.headerAdmin", "TeamCreditsCell.adminCredits"}};
    for (const auto& [title, number] : columns) {
        EXPECT_FALSE(ui.text(title).empty()) << title;
        auto value = UIDriver(row(0)).find<ui::Label>(number);
        // Only the left edges are compared here, with half a point allowed for rounding. The
        // titles stand outside the rows, so nothing but matching layouts keeps the two in line.
        EXPECT_NEAR(ui.find<ui::Label>(title)->convertToWindow({0, 0}).x, value->convertToWindow({0, 0}).x, 0.5) << title;
    }
    EXPECT_EQ(ui.text("CreditsController.headerInitial"), "Iniziali");
    // The three buttons share the bar inside the screen.
    const double width = screen->view()->bounds().width();
    for (const char* name : {"CreditsController.addToAll", "CreditsController.reset", "CreditsController.save"}) {
        auto button = ui.find<ui::Button>(name);
        EXPECT_GE(button->convertToWindow({0, 0}).x, 0) << name;
        // The right edge is measured too, since a button can start inside the screen and still run
        // out of it.
        EXPECT_LE(button->convertToWindow({button->bounds().width(), 0}).x, width) << name;
        EXPECT_TRUE(button->titleColor(ui::controlStateNormal).has_value()) << name;
        // Its title fits: the title label is as wide as its text.
        button->layoutIfNeeded();
        auto title = button->titleLabel();
        // A label narrower than its own content size would cut the title short.
        EXPECT_GE(title->frame().width() + 0.5, title->intrinsicContentSize().width) << name;
    }
}

// On a phone and on a tablet the three figures' columns spread over the room
// between the names' indent and the stepper (on a tablet they once stood in
// its first 200 points, the stepper alone at the far right), each under its title.
TEST_F(CreditsEditorTest, TheFiguresColumnsSpreadOverTheRowUnderTheirTitlesAtEveryWidth) {
    for (const double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        // The width is set before the screen is opened, so the screen is laid out for it from the
        // start. Each pass opens a new screen and model.
        window->setFrame({0, 0, width, 1180});
        openAndWait(3);
        UIDriver ui(screen);
        auto cell = row(0);
        ASSERT_TRUE(cell);
        UIDriver inRow(cell);
        const auto left = [](const ui::View& v) { return v.convertToWindow({0, 0}).x; };
        const auto right = [](const ui::View& v) { return v.convertToWindow({v.bounds().width(), 0}).x; };
        const char* numbers[] = {"TeamCreditsCell.initialCredits", "TeamCreditsCell.currentCredits",
                                 "TeamCreditsCell.adminCredits"};
        const char* titles[] = {"CreditsController.headerInitial", "CreditsController.headerCurrent",
                                "CreditsController.headerAdmin"};
        auto minus = inRow.find<ui::Button>("TeamCreditsCell.minus");
        ASSERT_TRUE(minus);
        // Runs along the row as the right edge of what has been passed. It starts at the logo's
        // left edge, and each column must begin at or after it, so the columns can neither overlap
        // nor change order.
        double previousEnd = left(*inRow.find<ui::View>("TeamCreditsCell.logo"));
        for (int i = 0; i < 3; ++i) {
            auto number = inRow.find<ui::Label>(numbers[i]);
            auto title = ui.find<ui::Label>(titles[i]);
            ASSERT_TRUE(number && title) << numbers[i];
            EXPECT_GE(left(*number), previousEnd) << numbers[i] << " after what stands before it";
            EXPECT_NEAR(left(*title), left(*number), 0.5) << titles[i];
            EXPECT_NEAR(title->bounds().width(), number->bounds().width(), 0.5) << titles[i];
            previousEnd = right(*number);
        }
        EXPECT_LE(previousEnd, left(*minus)) << "the last column ends before the stepper";
        // Together with the line above this leaves a gap of 0 to 12 points: with the stepper at
        // 300, the last column must end between 288 and 300.
        EXPECT_GE(previousEnd, left(*minus) - 12) << "the columns leave no empty stretch before the stepper";
        // The screen is taken off and released before the next width, so the next pass does not
        // stack its screen on this one.
        navigation->popToRootViewController(false);
        screen.reset();
        settle();
    }
}

TEST_F(CreditsEditorTest, AFailedListIsSaidEndsThePlaceholdersAndTheNextAppearanceAsksAgain) {
    server.route(creditsPath, Route(500, {}, "<html>down</html>", "text/html"));
    open();
    ASSERT_TRUE(pumpUntil([&] { return !toastShown().empty(); }));
    settle();
    EXPECT_EQ(table()->numberOfRows(0), 0) << "no placeholders left loading";
    const auto said = toastShown();
    // The message must be meant for a person: an error's raw description, with its domain in it,
    // must not reach the toast.
    EXPECT_EQ(said.find("Domain"), std::string::npos) << said;

    serveList("[" + creditsEntry(1, "Aquile", 400, -30) + "," + creditsEntry(2, "Bisonti", 410, 0) + "," +
              creditsEntry(3, "Condor", 420, 15) + "]");
    // Stands in for the screen appearing again: the model takes this signal as the order to read
    // the list.
    model->refresh().accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return model->rows().size() == 3; }));
    settle();
    EXPECT_EQ(table()->numberOfRows(0), 3);
    EXPECT_EQ(UIDriver(row(0)).text("TeamCreditsCell.name"), "Aquile");

    // A later failure keeps the rows shown.
    server.route(creditsPath, Route(500, {}, "<html>down</html>", "text/html"));
    model->refresh().accept(rx::Void{});
    dispatch::TestMode::runUntilIdle();
    settle();
    EXPECT_EQ(model->rows().size(), 3u);
}

TEST_F(CreditsEditorTest, SavingSendsTheSignedDifferencesWithTheMarketsToken) {
    openAndWait(3);
    // The field shows 0 at first, so typing after it gives 10 and not 010.
    ASSERT_TRUE(typeAmount(0, "10"));
    ASSERT_TRUE(UIDriver(row(0)).tap("TeamCreditsCell.plus"));
    ASSERT_TRUE(typeAmount(1, "5"));
    // The count of felt changes runs on from earlier taps, such as the plus above, so it is noted
    // just before the tap and only the difference is checked.
    const auto felt = ui::SelectionFeedbackGenerator::recordedSelectionChanges();
    ASSERT_TRUE(UIDriver(row(1)).tap("TeamCreditsCell.minus"));
    EXPECT_EQ(ui::SelectionFeedbackGenerator::recordedSelectionChanges(), felt + 1) << "the sign change is felt";
    // The chosen sign stays fully visible and the other is dimmed to half.
    EXPECT_DOUBLE_EQ(UIDriver(row(1)).find("TeamCreditsCell.minus")->alpha(), 1);
    EXPECT_DOUBLE_EQ(UIDriver(row(1)).find("TeamCreditsCell.plus")->alpha(), 0.5);
    ASSERT_TRUE(UIDriver(row(2)).tap("TeamCreditsCell.minus")); // C: minus with nothing typed
    settle();
    EXPECT_EQ(amountShown(0), "10");

    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save")) << "ignored while the first runs";
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.updated_message"); }));
    auto sent = requestsTo(updatePath);
    // Two taps, one request: a second one would add the same differences again on the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer markets-jwt");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    // Each team is sent with its signed difference and not its new total, so 5 with minus becomes
    // -5. Team 3 has a sign but no amount and is left out.
    EXPECT_EQ(json(sent[0].body), json(R"([{"tid":1,"xbdg":10,"divis":"A1"},{"tid":2,"xbdg":-5,"divis":""}])"));
    // The list is asked again and the amounts are gone.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(creditsPath).size() == 2; }));
    settle();
    for (const auto& r : model->rows()) EXPECT_EQ(r->editableCredits.value(), 0);
    EXPECT_EQ(amountShown(0), "0");
}

TEST_F(CreditsEditorTest, NothingToSendIsToldWithoutARequest) {
    openAndWait(3);
    // A sign without an amount changes nothing, so the save has nothing to send.
    ASSERT_TRUE(UIDriver(row(0)).tap("TeamCreditsCell.minus"));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    settle();
    EXPECT_EQ(toastShown(), localizedString("credits.empty_error"));
    EXPECT_TRUE(requestsTo(updatePath).empty());
    // The toast rests above the buttons' bar, not over the buttons.
    settle(ToastView::appearanceDuration);
    window->layoutIfNeeded();
    auto box = ToastView::currentToast();
    ASSERT_TRUE(box);
    const double toastBottom = box->convertToWindow({0, box->bounds().height()}).y;
    for (const auto* id : {"CreditsController.addToAll", "CreditsController.reset", "CreditsController.save"}) {
        auto button = UIDriver(screen).find(id);
        ASSERT_TRUE(button) << id;
        EXPECT_LE(toastBottom, button->convertToWindow({0, 0}).y) << id;
    }
}

TEST_F(CreditsEditorTest, AmountsAboveTheMaximumAreRefusedAsTyped) {
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "1000"));
    EXPECT_EQ(amountShown(0), "1000") << "the leading zero is dropped";
    // One more 0 would make 10000. The change is refused whole, and the field keeps 1000 instead
    // of being cut or set to a maximum.
    ASSERT_TRUE(typeAmount(0, "0"));
    EXPECT_EQ(amountShown(0), "1000") << "10000 is refused";
    auto field = UIDriver(row(0)).find<ui::TextField>("TeamCreditsCell.amount");
    // Four deletions, one for each digit of 1000. The last one empties the field, which then
    // writes its 0, and the model follows.
    for (int i = 0; i < 4; ++i) field->deleteBackward();
    EXPECT_EQ(amountShown(0), "0") << "emptied, the field shows 0";
    EXPECT_EQ(model->rows()[0]->editableCredits.value(), 0);
}

TEST_F(CreditsEditorTest, ManyTeamsGetTheWarningAndAHundredTheSheet) {
    // 101 and 100 stand on the two sides of the limit: the first gets only the warning, the second
    // may still open the sheet.
    serveList(creditsList(101));
    openAndWait(101);
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.addToAll"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController()));
    EXPECT_EQ(driver().text("ConfirmPopup.description"), localizedString("credits.too_many_teams.warning"));
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());

    serveList(creditsList(100));
    model->refresh().accept(rx::Void{});
    // The 101 old rows are still there until the new list arrives, so the wait is for exactly 100.
    ASSERT_TRUE(pumpUntil([&] { return model->rows().size() == 100; }));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.addToAll"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController()));
}

TEST_F(CreditsEditorTest, MinusTwentyForAllReplacesEveryAmountAndSign) {
    openAndWait(3);
    // An amount typed beforehand, to prove that the one for all replaces it: team 2 must end at
    // -20 and not at -13 or -27.
    ASSERT_TRUE(typeAmount(1, "7"));
    // The search hides two teams; the amount still reaches them.
    auto search = UIDriver(screen).find<ui::SearchBar>("CreditsController.searchBar");
    ASSERT_TRUE(search->searchTextField()->type("MARIO"));
    settle();
    EXPECT_EQ(table()->numberOfRows(0), 1) << "found by the coach's name, whatever the case";
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.addToAll"));
    settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController()));
    // The sheet is presented over the screen, so its parts are looked up with driver() and not
    // inside the screen as the rows are.
    auto amount = driver().find<ui::TextField>("CreditsAddToAllController.amount");
    ASSERT_TRUE(amount);
    // Minus, the amount and plus side by side inside the sheet; "Applica" a filled button under them.
    window->layoutIfNeeded();
    const auto minus = shownFrame(driver().find("CreditsAddToAllController.minus")), field = shownFrame(amount),
               plus = shownFrame(driver().find("CreditsAddToAllController.plus"));
    EXPECT_LE(minus.maxX(), field.minX());
    EXPECT_LE(field.maxX(), plus.minX());
    EXPECT_GT(field.width(), 48);
    EXPECT_LE(plus.maxX(), window->bounds().width());
    auto apply = driver().find<ui::Button>("CreditsAddToAllController.apply");
    EXPECT_GE(shownFrame(apply).minY(), field.maxY());
    EXPECT_TRUE(apply->backgroundColor().has_value()) << "a button, not a bare text";
    amount->type("20"); // the field's rule writes "20" itself
    EXPECT_EQ(amount->text(), "20");
    ASSERT_TRUE(driver().tap("CreditsAddToAllController.minus"));
    EXPECT_DOUBLE_EQ(driver().find("CreditsAddToAllController.plus")->alpha(), 0.5);
    ASSERT_TRUE(driver().tap("CreditsAddToAllController.apply"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "the sheet closed";
    // Checked on the model, because the table shows only the one team found. The amount is kept
    // without its sign, 20, and the sign apart in isPositive; the two are joined when the save is
    // sent.
    for (const auto& r : model->rows()) {
        EXPECT_EQ(r->editableCredits.value(), 20) << r->name;
        EXPECT_FALSE(r->isPositive.value()) << r->name;
    }
    EXPECT_EQ(amountShown(0), "20");
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    // Only the request matters here. The usual reply speaks of other amounts, so nothing after it
    // is checked.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(updatePath).size() == 1; }));
    EXPECT_EQ(json(requestsTo(updatePath)[0].body),
              json(R"([{"tid":1,"xbdg":-20,"divis":"A1"},{"tid":2,"xbdg":-20,"divis":""},{"tid":3,"xbdg":-20,"divis":""}])"));
}

TEST_F(CreditsEditorTest, AnEmptyReplyKeepsTheAmounts) {
    // A reply that can be read but names no team counts as a failed save, although its status is
    // 200.
    server.route(updatePath, Route(200, {}, "[]"));
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "10"));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.update_error"); }));
    settle();
    // Only the request made on opening: this failure does not read the list again, unlike a
    // refused team or a lost reply.
    EXPECT_EQ(requestsTo(creditsPath).size(), 1u);
    EXPECT_EQ(model->rows()[0]->editableCredits.value(), 10) << "kept for a retry";
}

// A save whose reply never came whole may have been carried out: the list is
// read again, and the amounts it shows taken are never sent twice.
TEST_F(CreditsEditorTest, AReplyCutShortIsSettledByTheListReadAgainBeforeAnotherSave) {
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "10"));
    // The response arrives with status 200, but its JSON stops in the middle of a number, so
    // nobody can tell from it whether the amount was added.
    server.route(updatePath, Route(200, {}, R"([{"tid":1,"budg":41)"));
    // The list cannot be read either at first: the amount stays, but is not sent on trust.
    server.route(creditsPath, Route(500, {}, "<html>down</html>", "text/html"));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] {
        return toastShown() == "Il server non ha potuto rispondere alla richiesta: riprova più tardi.";
    })) << toastShown();
    // One request on opening and one after the unreadable reply. That second read fails as well,
    // so the question stays open and the amount stays in the row.
    EXPECT_EQ(requestsTo(creditsPath).size(), 2u);
    EXPECT_EQ(amountShown(0), "10");

    // The server had taken it (Aquile's total went from -30 to -20): the next
    // save reads the list, shows the amount added, and sends nothing.
    settle(5);
    serveList("[" + creditsEntry(1, "Aquile", 410, -20) + "," + creditsEntry(2, "Bisonti", 410, 0) + "," +
              creditsEntry(3, "Condor", 420, 15) + "]");
    // This tap reads the list before sending anything. Aquile's total is now -20, which is the old
    // -30 plus the 10 waiting, so the amount counts as taken and is cleared.
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.updated_message"); }));
    settle();
    EXPECT_EQ(requestsTo(creditsPath).size(), 3u);
    EXPECT_EQ(amountShown(0), "0");
    EXPECT_EQ(UIDriver(row(0)).text("TeamCreditsCell.adminCredits"), "-20");
    EXPECT_EQ(UIDriver(row(0)).text("TeamCreditsCell.currentCredits"), "410");
    settle(5);
    // With the amount cleared, a further save finds nothing to send, which shows that the 10 is
    // not still waiting somewhere.
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    settle();
    EXPECT_EQ(toastShown(), localizedString("credits.empty_error"));
    EXPECT_EQ(requestsTo(updatePath).size(), 1u) << "sent once";
}

TEST_F(CreditsEditorTest, ADroppedSaveTheServerDidNotTakeIsSentAgainOnlyOnceTheListSaysSo) {
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "10"));
    ASSERT_TRUE(typeAmount(1, "5"));
    auto dropped = Route(200, {}, R"([{"tid":1,"budg":410,"xbdg":10,"divis":"A1","succ":true}])");
    // The connection closes after 8 bytes, so the client meets a lost connection, where the test
    // above meets a finished reply that cannot be decoded.
    dropped.closeAfterBytes = 8;
    const auto answered = Route(200, {},
                                R"([{"tid":1,"budg":410,"xbdg":10,"divis":"A1","succ":true},)"
                                R"({"tid":2,"budg":415,"xbdg":5,"divis":"","succ":true}])");
    server.route(updatePath, dropped);
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    // The second list request comes without a tap: the lost reply itself makes the screen read the
    // list again.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(creditsPath).size() == 2; }));
    settle();
    // The list shows the totals as they were: the amounts stay, and nothing more is sent by itself.
    EXPECT_EQ(toastShown(), http::URLError::description(http::URLError::networkConnectionLost));
    EXPECT_EQ(amountShown(0), "10");
    EXPECT_EQ(amountShown(1), "5");
    EXPECT_EQ(UIDriver(row(0)).text("TeamCreditsCell.adminCredits"), "-30");
    settle(5);
    EXPECT_EQ(requestsTo(updatePath).size(), 1u);

    // Saved again (as soon as the list is asked, or later): the list first, then the amounts.
    server.route(updatePath, answered);
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.updated_message"); }));
    // Only the two paths of interest are kept, in the order asked, so the list reads and the saves
    // can be placed between one another.
    std::vector<std::string> order;
    for (const auto& request : server.requests())
        if (request.path == creditsPath || request.path == updatePath) order.push_back(request.path);
    const auto first = std::find(order.begin(), order.end(), updatePath);
    // The search starts one past the first save, or it would find the same one again. A list
    // request must then lie between the two.
    const auto second = std::find(first + 1, order.end(), updatePath);
    ASSERT_NE(second, order.end());
    EXPECT_NE(std::find(first, second, creditsPath), second) << "the list was read between the two saves";
    const auto sent = requestsTo(updatePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(json(sent[1].body), json(sent[0].body)) << "the same amounts, once more";
}

// The server carried the save out only after the list read at once said it
// had not: the list the next appearance reads settles it, shows the amount
// added and says so, and the amount is not sent again.
TEST_F(CreditsEditorTest, ASaveTheServerTookAfterTheFirstReadIsSettledByTheNextAppearance) {
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "10"));
    auto dropped = Route(200, {}, R"([{"tid":1,"budg":410,"xbdg":10,"divis":"A1","succ":true}])");
    dropped.closeAfterBytes = 8;
    server.route(updatePath, dropped);
    // The new list has three rows like the old one, so the count cannot show that it has arrived.
    // A different row object in first place does.
    const auto shownBefore = model->rows().at(0);
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] { return model->rows().at(0) != shownBefore; })) << "the list read after the lost reply";
    settle();
    EXPECT_EQ(amountShown(0), "10") << "not taken yet: the amount stays";
    EXPECT_NE(toastShown(), localizedString("credits.updated_message"));

    serveList("[" + creditsEntry(1, "Aquile", 410, -20) + "," + creditsEntry(2, "Bisonti", 410, 0) + "," +
              creditsEntry(3, "Condor", 420, 15) + "]");
    // No save is tapped here: reading the list is enough to settle the amount, since -30 plus 10
    // is the -20 now served.
    model->refresh().accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.updated_message"); })) << toastShown();
    settle();
    // The three reads are the one on opening, the one after the lost reply and the one just asked
    // for.
    EXPECT_EQ(requestsTo(creditsPath).size(), 3u);
    EXPECT_EQ(amountShown(0), "0");
    EXPECT_EQ(UIDriver(row(0)).text("TeamCreditsCell.adminCredits"), "-20");
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    settle();
    EXPECT_EQ(toastShown(), localizedString("credits.empty_error"));
    EXPECT_EQ(requestsTo(updatePath).size(), 1u) << "sent once";
}

TEST_F(CreditsEditorTest, ARefusedTeamIsToldAndTheListReloads) {
    // The request succeeds as a whole, and the refusal is in the team's own "succ" flag, so the
    // status alone cannot tell whether an amount was taken.
    server.route(updatePath, Route(200, {}, R"([{"tid":1,"budg":410,"xbdg":10,"divis":"A1","succ":false}])"));
    openAndWait(3);
    ASSERT_TRUE(typeAmount(0, "10"));
    ASSERT_TRUE(UIDriver(screen).tap("CreditsController.save"));
    ASSERT_TRUE(pumpUntil([&] { return toastShown() == localizedString("credits.update_error"); }));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(creditsPath).size() == 2; }));
}

// Needs no screen or server, so it stands outside the fixture and tries the records and the number
// reading directly.
TEST(CreditsRecords, TheListNeedsEveryKeyAndTheUpdateIsAnArray) {
    auto complete = fnd::json::decode<TeamCreditModel>(creditsEntry(4, "Delfini", 300, -2));
    ASSERT_TRUE(complete.isSuccess());
    EXPECT_EQ(complete.value().bonusMalus, -2);
    EXPECT_EQ(complete.value().credits, 300);
    auto missing =
        fnd::json::decode<TeamCreditModel>(R"({"id":4,"nome":"D","logo":"","crediti_iniziali":1,"bonus_malus":0,"crediti":1})");
    EXPECT_TRUE(missing.isFailure()) << "without crediti_pubblici";
    // The record is filled in the order team, division, difference, while the names in the JSON
    // decide what the server reads. The result is an array even for a single team.
    EXPECT_EQ(json(fnd::json::encode(std::vector<TeamCreditsUpdateRequestModel>{{7, "", -25}}).value()),
              json(R"([{"tid":7,"xbdg":-25,"divis":""}])"));
    // An empty array decodes without error, so the failure told for an empty reply is decided
    // after decoding.
    auto empty = TeamCreditsUpdateService().decodeResponse("[]");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().empty());
    auto cut = TeamCreditsUpdateService().decodeResponse(R"([{"tid":1)");
    ASSERT_TRUE(cut.isFailure());
    EXPECT_EQ(cut.error().domain(), "NSCocoaErrorDomain") << "a decoding error, which the pipeline marks unreadable";
    EXPECT_EQ(creditsWholeNumber(std::string("-20")), -20);
    // A text that is not a number throughout counts as 0; its leading 12 is not used. A missing
    // text gives 0 as well, and a minus sign is accepted.
    EXPECT_EQ(creditsWholeNumber(std::string("12a")), 0);
    EXPECT_EQ(creditsWholeNumber(std::nullopt), 0);
}

} // namespace
} // namespace drovo::test
