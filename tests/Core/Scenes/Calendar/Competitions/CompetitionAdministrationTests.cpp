// The administration of a league's competitions: the four requests on the
// wire (loopback server), the lists by status over a real database file, the
// row menus by format, the confirmed requests whose stored answer moves a
// competition between the lists, and the competitions screen.
#include <gtest/gtest.h>

#include "Platform/UI/Screen.hpp"

#include "CompetitionsTestSupport.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionAdministrationServices.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListCellViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsMenuItem.hpp"
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TouchInput.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Case = CompetitionsMenuItem::Case;

// Adds the steps these tests repeat to the shared competitions fixture: pushing a list for a
// status, reading its names and picking an entry from a row's menu. A menu test stores a league,
// pushes a list, fills menuIdentifiers and only then calls chooseFromMenu.
class CompetitionAdministrationTest : public CompetitionsTest {
protected:
    // Pushes without animation and settles before returning, so callers can read the rows at once.
    // Every call leaves one more controller on the navigation stack; callers that compare several
    // lists or count the stack must allow for that.
    std::shared_ptr<CompetitionsListController> showList(CompetitionStatus status) {
        auto list = std::make_shared<CompetitionsListController>(status);
        navigation->pushViewController(list, false);
        settle();
        return list;
    }
    // Reads the names in display order from section 0, so comparing the result checks sorting as
    // well as membership. A row whose cell is of another type is skipped, which makes the result
    // shorter than the row count.
    static std::vector<std::string> names(ui::TableView& table) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<CompetitionsListCell>(table.cellForRow({0, row})))
                out.push_back(*cell->competitionNameLabel.lock()->text());
        return out;
    }
    // Presses the row's menu button, then the menu's entry of that identifier.
    void chooseFromMenu(CompetitionsListController& list, int row, const std::string& identifier) {
        auto cell = std::dynamic_pointer_cast<CompetitionsListCell>(list.tableView.lock()->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        // Goes through the button's touch event instead of calling the list directly, so the
        // wiring from the cell to the menu is exercised too.
        cell->menuButton.lock()->sendActions(ui::touchUpInside);
        settle();
        auto menu = driver().find<ui::TableView>("BottomMenu.table");
        // A failed ASSERT leaves only this helper, not the calling test. The caller then runs on
        // and fails at its next check, so the first reported failure is the one to read.
        ASSERT_TRUE(menu);
        // The menu lists the expected entries, in order.
        ASSERT_EQ(menu->numberOfRows(0), static_cast<int>(menuIdentifiers.size()));
        // The entry's position in menuIdentifiers is the row that gets tapped: with edit,
        // calendar, days, calculus, delete, "calculus" is row 3. The identifiers must therefore
        // stand in the menu's own order. An identifier not in the list leaves -1 and stops at the
        // check below.
        int found = -1;
        for (std::size_t r = 0; r < menuIdentifiers.size(); ++r)
            if (menuIdentifiers[r] == identifier) found = static_cast<int>(r);
        ASSERT_GE(found, 0) << identifier;
        ASSERT_TRUE(menu->tapRow({0, found}));
        settle();
    }
    // The entries the next menu should hold, top to bottom. GoogleTest builds a new fixture for
    // each test, so this starts empty and must be set before chooseFromMenu; within one test it
    // stays valid for later calls on rows with the same menu.
    std::vector<std::string> menuIdentifiers;
};

// Each entry gives id, name, first and last matchday, then optionally the deleted flag and the
// type. The spans sit right around matchday 10: Coppa starts on it, Futura one day after, and
// Passata and Antica end one day before. Archiviata spans it but is deleted. Changing a day here
// can move a competition to another list and break several tests.
const std::vector<CompetitionDays> competitionAdministrationLeague = {
    {12, "Campionato", 1, 38}, {7, "Coppa", 10, 20, false, 7}, {30, "Futura", 11, 30},
    {40, "Passata", 1, 9},     {41, "Antica", 1, 9},           {50, "Archiviata", 1, 38, true},
};

// ---- the wire

TEST_F(CompetitionAdministrationTest, RequestsCarryTheirParametersOnlyInTheQuery) {
    storeLogin("league-tok", "");
    const std::string body = envelopeJson(false, 0, "");
    for (const char* path : {"/v1_legaCompetizioni/abilita", "/v1_legaCompetizioni/elimina", "/v1_legaCalcolo/resetta",
                             "/v1_legaCompetizioni/ordina"}) {
        // Every path gets the same answer because only the outgoing requests matter here; the
        // services' results are not looked at.
        server.route(path, Route(200, {}, body, "application/json"));
        // A state stored for the URL is not sent by a write.
        storeState(server.url(path), 99, body);
    }
    // Enabling and deleting take the same request type and differ in method and path. The reset
    // has its own type because its parameter is id_competizione, not id.
    run(CompetitionEnableService(CompetitionDeleteRequest{12}));
    run(CompetitionDeleteService(CompetitionDeleteRequest{12}));
    run(CompetitionResetService(CompetitionResetRequest{12}));
    run(CompetitionSortService(CompetitionSortRequest{"12;7;30"}));
    const auto sent = server.requests();
    // Must hold before the loop, which uses the index of each sent request to read the four
    // expected rows.
    ASSERT_EQ(sent.size(), 4u);
    const std::vector<std::tuple<std::string, std::string, std::string>> expected{
        {"PUT", "/v1_legaCompetizioni/abilita", "id=12"},
        {"DELETE", "/v1_legaCompetizioni/elimina", "id=12"},
        {"DELETE", "/v1_legaCalcolo/resetta", "id_competizione=12"},
        {"POST", "/v1_legaCompetizioni/ordina", "ordine=12%3B7%3B30"},
    };
    // Requests are compared in sending order. The sort string "12;7;30" arrives as 12%3B7%3B30
    // because the semicolons are percent-encoded in the query.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto& [method, path, query] = expected[i];
        EXPECT_EQ(sent[i].method, method) << path;
        EXPECT_EQ(sent[i].path, path);
        EXPECT_EQ(sent[i].query, query) << path;
        // An empty body without a content type shows that the parameters were not sent a second
        // time as a form or as JSON.
        EXPECT_EQ(sent[i].body, "") << path;
        EXPECT_FALSE(sent[i].hasHeader("Content-Type")) << path;
        EXPECT_FALSE(sent[i].hasHeader("Content-Lenght")) << path;
        EXPECT_FALSE(sent[i].hasHeader("state")) << path;
        EXPECT_EQ(sent[i].header("lega_token"), "league-tok") << path;
    }
}

// Covers both ends of storing an answer: a full profile updates the competition's record, while a
// successful envelope without the league turns into a failure and leaves the record as it was.
TEST_F(CompetitionAdministrationTest, AnArchiveAnswerIsStoredAndAnAnswerWithoutLeagueFails) {
    storeLeague(competitionAdministrationLeague);
    server.route(
        "/v1_legaCompetizioni/elimina",
        Route(200, {}, envelopeJson(true, 5, competitionsProfileJson({{12, "Campionato", 1, 38, true}})), "application/json"));
    auto result = run(CompetitionDeleteService(CompetitionDeleteRequest{12}));
    ASSERT_TRUE(result && result->isSuccess());
    // Campionato was stored as not deleted, so a true flag can only come from the profile in the
    // answer.
    EXPECT_TRUE(realm().object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{12}))->eliminata());

    server.route("/v1_legaCompetizioni/abilita", Route(200, {}, envelopeJson(true, 5, "{}"), "application/json"));
    auto failed = run(CompetitionEnableService(CompetitionDeleteRequest{12}));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isFailure()) << "\"lega\" is required";
    // The enable request did not succeed, so the competition is still archived from the first half
    // of the test.
    EXPECT_TRUE(realm().object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{12}))->eliminata());
}

// ---- menus

TEST_F(CompetitionAdministrationTest, MenusFollowTheFormatFamilies) {
    // Types 2 and 3 offer addTeams in second place, types 10 and 11 have neither addTeams nor
    // calendar, and the remaining rows offer calendar. Order counts, since the vectors are
    // compared element by element.
    const std::vector<std::pair<std::int64_t, std::vector<Case>>> table{
        {2, {Case::edit, Case::addTeams, Case::days, Case::calculus, Case::delete_}},
        {3, {Case::edit, Case::addTeams, Case::days, Case::calculus, Case::delete_}},
        {10, {Case::edit, Case::days, Case::calculus, Case::delete_}},
        {11, {Case::edit, Case::days, Case::calculus, Case::delete_}},
        {1, {Case::edit, Case::calendar, Case::days, Case::calculus, Case::delete_}},
        {5, {Case::edit, Case::calendar, Case::days, Case::calculus, Case::delete_}},
        {8, {Case::edit, Case::calendar, Case::days, Case::calculus, Case::delete_}},
        {99, {Case::edit, Case::calendar, Case::days, Case::calculus, Case::delete_}},
    };
    for (const auto& [tipo, cases] : table) {
        // A standalone object, not read from the database, is enough: the menu depends on its
        // fields alone.
        RLM_Competizioni competition;
        competition.tipo = tipo;
        EXPECT_EQ(CompetitionsMenuItem::items(&competition), cases) << tipo;
        // Same object, same type, only the flag changed: being archived overrides the format and
        // leaves restore as the single entry.
        competition.eliminata = true;
        EXPECT_EQ(CompetitionsMenuItem::items(&competition), std::vector<Case>{Case::restore}) << tipo;
    }
    // A null competition gives an empty menu instead of a crash.
    EXPECT_TRUE(CompetitionsMenuItem::items(nullptr).empty());
    CompetitionsMenuItem remove(Case::delete_);
    EXPECT_EQ(remove.bottomMenuItemIdentifier(), "delete");
    // The components are 245, 83 and 83 divided by 255, the same red the lists use for finished
    // and archived names.
    EXPECT_EQ(remove.bottomMenuItemColor(), ui::Color(0.9607843137254902, 0.3254901960784314, 0.3254901960784314));
    // 248, 171 and 17 divided by 255. Entries with neither warning colour, such as edit, are
    // black.
    EXPECT_EQ(CompetitionsMenuItem(Case::calculus).bottomMenuItemColor(),
              ui::Color(0.9725490196078431, 0.6705882352941176, 0.06666666666666667));
    EXPECT_EQ(CompetitionsMenuItem(Case::edit).bottomMenuItemColor(), ui::Color::black());
}

// ---- lists

TEST_F(CompetitionAdministrationTest, ListsSplitTheCompetitionsByStatusAtTheServersMatchday) {
    storeLeague(competitionAdministrationLeague);
    // Only matchday 10 fits all four rows: Coppa (10 to 20) has begun, so the day is at least 10,
    // and Futura (11 to 30) has not, so it is below 11. Passata and Antica end on 9 and are
    // finished. Archiviata runs from 1 to 38 yet appears only among the deleted, so the flag wins
    // over the days.
    const std::vector<std::pair<CompetitionStatus, std::vector<std::string>>> lists{
        {CompetitionStatus::onGoing, {"Campionato", "Coppa"}},
        {CompetitionStatus::scheduled, {"Futura"}},
        {CompetitionStatus::finished, {"Passata", "Antica"}}, // by end day alone
        {CompetitionStatus::deleted, {"Archiviata"}},
    };
    for (const auto& [status, expected] : lists) {
        auto list = showList(status);
        auto table = list->tableView.lock();
        EXPECT_EQ(names(*table), expected) << static_cast<int>(status);
        auto cell = std::dynamic_pointer_cast<CompetitionsListCell>(table->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        const bool red = status == CompetitionStatus::finished || status == CompetitionStatus::deleted;
        EXPECT_EQ(cell->competitionNameLabel.lock()->textColor,
                  red ? ui::Color(0.9607843137254902, 0.3254901960784314, 0.3254901960784314) : ui::Color::black());
        // The league is stored with its default rights here, which show the menu button; passing
        // false as the third argument hides it.
        EXPECT_FALSE(cell->menuButton.lock()->isHidden());
        // The empty label and the table exclude each other: with rows, the label is hidden and the
        // table shown.
        EXPECT_TRUE(list->noDataLabel.lock()->isHidden());
        EXPECT_FALSE(table->isHidden());
    }
    auto running = showList(CompetitionStatus::onGoing);
    // Row 1 is Coppa, the second name in the ongoing list.
    auto cup = std::dynamic_pointer_cast<CompetitionsListCell>(running->tableView.lock()->cellForRow({0, 1}));
    ASSERT_TRUE(cup);
    EXPECT_EQ(*cup->startLabel.lock()->text(), "10\u00AA");
    EXPECT_EQ(*cup->endLabel.lock()->text(), "20\u00AA");
    // The maximum is 2 although the cup runs to matchday 20, so it does not come from the
    // competition's own days.
    EXPECT_EQ(cup->daysSlider.lock()->maxValue(), 2) << "no stored update record";
    EXPECT_EQ(cup->competitionImageView.lock()->image, competitionTypeIcon(CompetitionType::directClash));
    auto archive = showList(CompetitionStatus::deleted);
    EXPECT_EQ(archive->viewModel->title(), "Archivio");
}

// The bar shows the competition's matchdays; a finger along it changes
// neither the bar nor the first and last matchday under it.
TEST_F(CompetitionAdministrationTest, TheMatchdaysBarShowsTheSpanAndStaysUnderAFinger) {
    storeLeague(competitionAdministrationLeague);
    auto running = showList(CompetitionStatus::onGoing);
    auto cup = std::dynamic_pointer_cast<CompetitionsListCell>(running->tableView.lock()->cellForRow({0, 1}));
    ASSERT_TRUE(cup);
    auto bar = cup->daysSlider.lock();
    ASSERT_TRUE(bar);
    // Taken before any touch; each stroke is compared with these starting values, so even a small
    // drift fails.
    const double lower = bar->selectedMinValue(), upper = bar->selectedMaxValue();
    const auto box = bar->bounds();
    ui::TouchInput finger(window);
    // Fractions of the bar's width: one stroke starts near the left end, one near the right end
    // and one in the middle, so both handles and the track between them are tried.
    for (const auto& [from, to] : {std::pair{0.02, 0.9}, std::pair{0.98, 0.1}, std::pair{0.5, 0.0}}) {
        // The finger works in window coordinates while the box is in the bar's own, so both ends
        // are converted first.
        finger.stroke(bar->convertToWindow({box.width() * from, box.midY()}),
                      bar->convertToWindow({box.width() * to, box.midY()}), {0, 0});
        settle();
        EXPECT_EQ(bar->selectedMinValue(), lower);
        EXPECT_EQ(bar->selectedMaxValue(), upper);
        EXPECT_FALSE(bar->draggedHandle().has_value());
    }
    // Calls the slider directly, without a touch, so the refusal is shown to lie in the bar and
    // not in how the stroke was delivered.
    EXPECT_FALSE(bar->drag(ui::RangeSliderHandle::upper, 1)) << "no handle takes a drag";
    EXPECT_EQ(*cup->startLabel.lock()->text(), "10\u00AA");
    EXPECT_EQ(*cup->endLabel.lock()->text(), "20\u00AA");
}

// Every text of a row whole at a phone's and a tablet's width: the name, the
// calendar caption over the matchdays' bar, the first and last matchday.
TEST_F(CompetitionAdministrationTest, ARowsTextsAreWholeAtBothWidths) {
    // A long name on purpose: a short one would fit at either width and prove nothing.
    storeLeague({{12, "Campionato di Serie A Fantastica", 1, 38}});
    // Kept so the window can be given its normal size again at the end.
    const auto screenBounds = ui::Screen::main().bounds();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({0, 0, size.width, size.height});
        auto list = showList(CompetitionStatus::onGoing);
        auto table = list->tableView.lock();
        // Frames are valid only after layout, so the table and then the cell are laid out before
        // anything is measured.
        table->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<CompetitionsListCell>(table->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(cell->frame().width(), size.width);
        for (const auto& weak : {cell->competitionNameLabel, cell->calendarLabel, cell->startLabel, cell->endLabel}) {
            auto label = weak.lock();
            // A label whose natural width is larger than its frame would be cut off, so natural
            // width must not exceed the frame's.
            EXPECT_LE(label->intrinsicContentSize().width, label->frame().width()) << label->text().value_or("");
            EXPECT_LE(label->frame().maxX(), size.width);
        }
        EXPECT_EQ(cell->calendarLabel.lock()->text(), "Calendario");
        const auto bar = cell->daysSlider.lock()->frame();
        EXPECT_GT(bar.minX(), cell->startLabel.lock()->frame().minX());
        EXPECT_LT(bar.maxX(), cell->endLabel.lock()->frame().maxX());
        // The bar must be wider than 195 at 390 and wider than 410 at 820. No fixed width could
        // pass both and still fit the narrow row.
        EXPECT_GT(bar.width(), size.width / 2) << "the bar follows the row's width";
        // Removes this width's list, so the next round builds and lays out a new one at the new
        // size.
        navigation->popViewController(false);
        settle();
    }
    window->setFrame(screenBounds);
}

// The false passed to storeLeague makes the user a plain member. The one competition is not
// deleted, so the archive is empty while the ongoing list has a row to inspect.
TEST_F(CompetitionAdministrationTest, AMemberSeesNoMenusAndAnEmptyStatusShowsItsLabel) {
    storeLeague({{12, "Campionato", 1, 38}}, 10, false);
    auto archive = showList(CompetitionStatus::deleted);
    EXPECT_TRUE(archive->tableView.lock()->isHidden());
    EXPECT_FALSE(archive->noDataLabel.lock()->isHidden());
    auto running = showList(CompetitionStatus::onGoing);
    auto cell = std::dynamic_pointer_cast<CompetitionsListCell>(running->tableView.lock()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->menuButton.lock()->isHidden());
}

// Drives the view model without a controller, so nothing but the missing timer record can hold the
// rows back.
TEST_F(CompetitionAdministrationTest, WithoutATimerNoRowsEverArrive) {
    storeLeague({{12, "Campionato", 1, 38}});
    auto handle = realm();
    // storeLeague leaves a timer record, so it is removed inside a write transaction before the
    // model is built.
    ASSERT_TRUE(handle.write([&] { handle.remove(handle.objects<RLM_Timer>().untyped()); }));
    CompetitionsListViewModel model(CompetitionStatus::onGoing);
    int values = 0;
    // Declared after the counter and the model, so it is destroyed first and ends the
    // subscriptions while the captured counter still exists.
    rx::DisposeBag bag;
    bag.insert(model.data().drive([&](const std::vector<CompetitionsListCellViewModel>&) { ++values; }));
    bag.insert(model.isTableViewHidden().drive([&](const bool&) { ++values; }));
    settle();
    // Zero means that not even an empty list or a hidden flag came through: without a timer the
    // model stays silent instead of reporting no competitions.
    EXPECT_EQ(values, 0);
}

// ---- the administration menu

TEST_F(CompetitionAdministrationTest, ArchivingMovesTheCompetitionToTheArchiveThenAsksTheProfile) {
    storeLeague(competitionAdministrationLeague);
    // A copy, since the shared league is const; the answer is the whole league with only
    // Campionato's flag changed.
    auto archived = competitionAdministrationLeague;
    archived[0].deleted = true;
    server.route("/v1_legaCompetizioni/elimina",
                 Route(200, {}, envelopeJson(true, 5, competitionsProfileJson(archived)), "application/json"));
    // The profile request fails on purpose. Whatever moves between the lists must then come from
    // the stored answer to the deletion, not from a refreshed profile.
    server.route("/v1_lega/profilo", Route(500, {}, "", "application/json"));
    auto running = showList(CompetitionStatus::onGoing);
    menuIdentifiers = {"edit", "calendar", "days", "calculus", "delete"};
    chooseFromMenu(*running, 0, "delete");
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(presented());
    ASSERT_TRUE(popup);
    EXPECT_EQ(driver().text("ConfirmPopup.description"), "Archiviare Campionato?");
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle(); // the popup closes, then the request goes
    // The profile is asked for only after the deletion has been answered, so waiting for it also
    // covers the first request.
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("v1_lega/profilo").empty(); }));
    settle();
    ASSERT_EQ(requestsTo("v1_legaCompetizioni/elimina").size(), 1u);
    EXPECT_EQ(requestsTo("v1_legaCompetizioni/elimina")[0].query, "id=12");
    // The list was pushed before the deletion and is not rebuilt, so the row's disappearance shows
    // that it follows the database.
    EXPECT_EQ(names(*running->tableView.lock()), std::vector<std::string>{"Coppa"});
    auto archive = showList(CompetitionStatus::deleted);
    EXPECT_EQ(names(*archive->tableView.lock()), (std::vector<std::string>{"Archiviata", "Campionato"}))
        << "same end day: by name";
    EXPECT_EQ(toastText(), "") << "no toast after an archive";
}

// Nothing may leave the device until the popup is accepted, so this test sets up no route and
// expects the server to have seen no request at all.
TEST_F(CompetitionAdministrationTest, DecliningSendsNothingAndTheArchiveOffersRestoreOnly) {
    storeLeague(competitionAdministrationLeague);
    auto archive = showList(CompetitionStatus::deleted);
    menuIdentifiers = {"restore"};
    chooseFromMenu(*archive, 0, "restore");
    auto menu = driver().find<ui::TableView>("BottomMenu.table");
    EXPECT_FALSE(menu) << "the menu closed";
    ASSERT_TRUE(std::dynamic_pointer_cast<GenericConfirmPopupController>(presented()));
    EXPECT_EQ(driver().text("ConfirmPopup.description"), "Ripristinare Archiviata?");
    ASSERT_TRUE(driver().tap("ConfirmPopup.decline"));
    settle();
    EXPECT_FALSE(presented());
    EXPECT_TRUE(server.requests().empty());
}

// Follows the same path as archiving, from menu to popup to request to profile, but a reset
// announces its success. The league in the answer is unchanged, so the toast is the visible
// result.
TEST_F(CompetitionAdministrationTest, AResetToastsItsSuccessThenAsksTheProfile) {
    storeLeague(competitionAdministrationLeague);
    server.route(
        "/v1_legaCalcolo/resetta",
        Route(200, {}, envelopeJson(true, 5, competitionsProfileJson(competitionAdministrationLeague)), "application/json"));
    server.route("/v1_lega/profilo", Route(500, {}, "", "application/json"));
    auto running = showList(CompetitionStatus::onGoing);
    menuIdentifiers = {"edit", "calendar", "days", "calculus", "delete"};
    chooseFromMenu(*running, 0, "calculus");
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle(); // the popup closes, then the request goes
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("v1_lega/profilo").empty(); }));
    EXPECT_EQ(requestsTo("v1_legaCalcolo/resetta").at(0).query, "id_competizione=12");
    // The profile request answers 500, yet the toast still carries the reset's message.
    EXPECT_EQ(toastText(), "Calcoli annullati");
}

// Two kinds of failure in one test: first the server answers with an error text, then it cannot be
// reached at all.
TEST_F(CompetitionAdministrationTest, FailuresToastTheServersTextOrTheSystemsDescription) {
    storeLeague(competitionAdministrationLeague);
    server.route(
        "/v1_legaCalcolo/resetta",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"C1","descrizione":"Giornata in corso"}]})", "application/json"));
    auto running = showList(CompetitionStatus::onGoing);
    menuIdentifiers = {"edit", "calendar", "days", "calculus", "delete"};
    chooseFromMenu(*running, 0, "calculus");
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle(); // the popup closes, then the request goes
    ASSERT_TRUE(pumpUntil([&] { return toastText() != ""; }));
    EXPECT_EQ(toastText(), "Giornata in corso");
    // The profile is requested only after a success, so a refused reset ends with the toast.
    EXPECT_TRUE(requestsTo("v1_lega/profilo").empty());

    // The first toast has to go before the second attempt; otherwise the wait for a non-empty text
    // would end at once on the old message.
    ToastView::hideBanner(false);
    settle(5);
    server.stop();
    chooseFromMenu(*running, 0, "calculus");
    ASSERT_TRUE(driver().tap("ConfirmPopup.accept"));
    settle(); // the popup closes, then the request goes
    ASSERT_TRUE(pumpUntil([&] { return toastText() != ""; }));
    // The system's wording is not fixed, so the test only rules out the server's earlier text and
    // the success message.
    EXPECT_NE(toastText(), "Giornata in corso");
    EXPECT_NE(toastText(), "Calcoli annullati");
}

// Type 3 is one of the formats whose menu offers addTeams. The page opens straight from the menu,
// with no confirmation popup between.
TEST_F(CompetitionAdministrationTest, PagesOpenTheLeaguesWebAdministrationForTheCompetition) {
    storeLeague({{42, "Formula", 1, 38, false, 3}});
    auto running = showList(CompetitionStatus::onGoing);
    menuIdentifiers = {"edit", "addTeams", "days", "calculus", "delete"};
    chooseFromMenu(*running, 0, "addTeams");
    auto page = std::dynamic_pointer_cast<WebViewController>(top());
    ASSERT_TRUE(page);
    // The expected address comes from a second view model for the edit page with the same id, so
    // the test does not repeat the address itself.
    WebViewViewModel expected(WebViewContent::editCompetition, "&id=42");
    ASSERT_TRUE(page->viewModel()->urlRequest && expected.urlRequest);
    EXPECT_EQ(page->viewModel()->urlRequest->url.absoluteString(), expected.urlRequest->url.absoluteString())
        << "the teams page is the edit page";
}

// ---- the competitions screen

TEST_F(CompetitionAdministrationTest, TheScreenHasThreeTabsAndTheArchiveAndCreateButtons) {
    storeLeague(competitionAdministrationLeague);
    auto screen = std::make_shared<CompetitionsController>();
    navigation->pushViewController(screen, false);
    settle();
    auto tabs = screen->tabs();
    ASSERT_TRUE(tabs);
    // The deleted competitions have no tab of their own; they are reached through the archive
    // button.
    EXPECT_EQ(tabs->items(), (std::vector<std::string>{"In corso", "Programmate", "Terminate"}));
    auto first = std::dynamic_pointer_cast<CompetitionsListController>(tabs->currentViewController());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->viewModel->status(), CompetitionStatus::onGoing);
    const auto& right = screen->navigationItem().rightBarButtonItems;
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0], screen->createButton);
    EXPECT_EQ(right[1], screen->archiveButton);

    // Both taps come before anything settles, so the second one arrives while the first push may
    // still be under way.
    ASSERT_TRUE(screen->archiveButton->tap());
    ASSERT_TRUE(screen->archiveButton->tap());
    settle();
    const auto stack = navigation->viewControllers();
    // The root, the competitions screen and two archives make four.
    ASSERT_EQ(stack.size(), 4u) << "two taps push two archives";
    auto archive = std::dynamic_pointer_cast<CompetitionsListController>(stack.back());
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->viewModel->status(), CompetitionStatus::deleted);

    // Drops both archives at once, so the create button is tapped with its own screen on top.
    navigation->popToViewController(screen, false);
    settle();
    ASSERT_TRUE(screen->createButton->tap());
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewController>(top()));
}

// A member loses the create button but can still open the archive. The second half taps the
// archive button of a screen that was never pushed.
TEST_F(CompetitionAdministrationTest, AMemberHasOnlyTheArchiveButtonAndNoStackMeansNothingOpens) {
    storeLeague(competitionAdministrationLeague, 10, false);
    auto screen = std::make_shared<CompetitionsController>();
    navigation->pushViewController(screen, false);
    settle();
    ASSERT_EQ(screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(screen->navigationItem().rightBarButtonItems[0], screen->archiveButton);

    auto loose = std::make_shared<CompetitionsController>();
    // Loads the view by hand, since no navigation controller will do it for this screen.
    loose->view();
    ASSERT_TRUE(loose->archiveButton->tap());
    settle();
    // Still the root and the first screen: the tap was accepted, but with no stack of its own the
    // loose screen had nowhere to push the archive.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(message(CompetitionError::noCompetition), "Nessuna competizione disponibile");
}

} // namespace
