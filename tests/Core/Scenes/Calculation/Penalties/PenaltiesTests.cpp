// The register of penalties and extra points as an administrator uses it:
// teams with their totals, entries shown on demand, search, the competition
// choice, and the add sheet that sends an entry and makes the list reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Calculation/CalculationTestSupport.hpp"
#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Shared/Penalties/AddPenaltiesExtraPointsViewModel.hpp"
#include "Core/Scenes/Shared/Penalties/PenaltiesServices.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// The whole part of a JSON row is fixed except the id and the two amounts. std::to_string writes a
// double with six decimals, so 1.5 goes out as 1.500000, which is still a valid JSON number.
std::string penaltiesTestsRow(int id, double b, double pen) {
    return R"({"id":)" + std::to_string(id) + R"(,"pos":1,"p":0,"pr":0,"b":)" + std::to_string(b) + R"(,"pen":)" +
           std::to_string(pen) + R"(,"gs":0,"d_r":0,"gr":"","s_p":0,"gf":0,"n":0,"v":0,"g":0})";
}
// The ids stand in the order 12, 5, 8, which is not the order of the names on screen (Azzurri 8,
// Rossi United 12, Verdi 5), so the tests also prove that the screen sorts. These amounts must
// stay equal to those SetUp stores, or the profile refresh would change the totals in the middle
// of a test.
const std::string penaltiesTestsRows =
    "[" + penaltiesTestsRow(12, 3, 1.5) + "," + penaltiesTestsRow(5, 0, 0) + "," + penaltiesTestsRow(8, 2, 0) + "]";

// The tests address teams by section index, which follows the names: 0 is Azzurri (team 8), 1 is
// Rossi United (team 12), 2 is Verdi (team 5). At the start only team 12 has entries, so only
// section 1 has something to open. A change to a name or a row here moves those indexes in the
// tests that use them.
class PenaltiesTest : public CalculationTest {
protected:
    // The base fixture goes first, because the lines after it already use its server, league and
    // store. Routes and stored rows must be in place before a test pushes the screen, which asks
    // for its data as soon as it opens.
    void SetUp() override {
        CalculationTest::SetUp();
        // The entries' dates are shown in the local zone, so the zone is pinned. 1700000000000 ms
        // is 22:13:20 UTC on 14 November 2023, or 23:13:20 in Rome, which gives 14/11/2023
        // whatever zone the machine is in.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        // Coach Ambrosio is here for the search: "ROS" is not in Azzurri but is in "Ambrosio", so
        // this team can only be found through its coach.
        storeTeam(8, "Azzurri", "Ambrosio");
        // The stored competition and the refreshed profile both carry the teams' rows.
        auto profile = leagueProfileJson(leagueId, 1, {{30, "Serie Alpha"}, {31, "Coppa Bravo"}});
        // The 12 is the length of the text "squadre":[] with its quotes, and must change with it.
        // Only the first match is replaced, so a single empty list gets the rows. If the text were
        // not found, replace would throw std::out_of_range and SetUp would fail at once.
        profile.replace(profile.find(R"("squadre":[])"), 12, std::string(R"("squadre":)") + penaltiesTestsRows);
        server.route("/v1_lega/profilo",
                     Route(200, {}, envelopeJson(true, 31, R"({"lega":)" + profile + "}"), "application/json"));
        auto handle = realm();
        auto stored = handle.object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{30}));
        // The stored object is changed inside updateFields, as the other write in these tests is;
        // the rows are built and attached in the same call.
        RealmManager::updateFields(handle, [&] {
            std::vector<std::shared_ptr<RLM_Competizioni_Squadre>> rows;
            // The same ids and amounts as in the JSON rows, in the same order: id, bonus total,
            // penalty total.
            for (auto [id, b, pen] : {std::tuple{12, 3.0, 1.5}, std::tuple{5, 0.0, 0.0}, std::tuple{8, 2.0, 0.0}}) {
                auto row = std::make_shared<RLM_Competizioni_Squadre>();
                row->id = id;
                row->b = b;
                row->pen = pen;
                rows.push_back(row);
            }
            stored->squadre.set(rows);
        });
        // Both entries belong to team 12. They add up to 2 - 3 = -1, while the row's totals give 3
        // - 1.5 = 1.5, so a header that took its total from the entries instead of the row would
        // show the wrong number and be noticed.
        serveEntries("id_competizione=30", R"([{"id":1,"id_competizione":30,"id_squadra":12,"malus":0,"bonus":2,)"
                                           R"("motivo":"Fair play","data":1700000000000},)"
                                           R"({"id":2,"id_competizione":30,"id_squadra":12,"malus":3,"bonus":0,)"
                                           R"("motivo":"Ritardo","data":1700000000000}])");
    }
    // The zone is set for the whole process, so it is put back for the tests that run after this
    // one.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        CalculationTest::TearDown();
    }
    // The query is part of the route, so each competition has its own list. Calling this again
    // with the same query changes what the next read gets, which is how the tests make the
    // server's list move on while the screen is open.
    void serveEntries(const std::string& query, const std::string& entries) {
        server.route("/v1_legaCompetizioni/listaPenalizzazioni?" + query,
                     Route(200, {}, envelopeJson(true, 0, entries), "application/json"));
    }

    // Replies come on the network's own thread and the table waits 20 ms
    // of the virtual clock after each change: the clock moves while waiting.
    static bool waitFor(const std::function<bool()>& done) {
        // Each poll moves the virtual clock by 50 ms before it looks, more than the table's 20 ms
        // wait, so a change that has arrived can show at the next check. Plain pumpUntil does not
        // move the clock here, and is used where a toast alone is awaited.
        return pumpUntil([&] {
            dispatch::TestMode::advance(0.05);
            return done();
        });
    }
    // The screen as the side menu opens it, once the list asked after the
    // first profile refresh has answered.
    std::shared_ptr<PenaltiesExtraPointsController> open() {
        // Expectations here and in typedPenalty are EXPECT and not ASSERT, because gtest's ASSERT
        // macros return without a value and cannot stand in a function that returns one.
        auto screen = std::make_shared<PenaltiesExtraPointsController>(std::make_shared<PenaltiesExtraPointsViewModel>());
        navigation->pushViewController(screen, false);
        // The count is of requests received, not of replies handled, so reaching 2 does not yet
        // mean that the entries are on screen. The totals in the message tell which of the two
        // kinds of request was short.
        EXPECT_TRUE(waitFor([&] { return requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size() == 2; }))
            << requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size() << " lists, "
            << requestsTo("/v1_lega/profilo").size() << " profiles";
        // Section 1's button reaches full alpha only when team 12's entries are known, so this is
        // the sign that a list was applied. The section count is checked first, so that the header
        // is looked up only once it exists.
        EXPECT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 3 && infoAlpha(screen, 1) == 1.0; }));
        settle(); // the info buttons' fade ends
        return screen;
    }
    // Rossi United's sheet opened from its pencil, with a penalty of 3 for "Ritardo" typed in.
    std::shared_ptr<AddPenaltiesExtraPointsController> typedPenalty(
        const std::shared_ptr<PenaltiesExtraPointsController>& screen) {
        EXPECT_TRUE(UIDriver(header(screen, 1)).tap("PenaltiesExtraPointsHeaderCell.edit"));
        settle();
        // The presented controller is the bottom sheet; the form is the controller held inside it.
        // A missing sheet leaves a null form, which is reported and returned, so callers must
        // check the result before they use it.
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController());
        auto add = sheet ? std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(sheet->injectedController) : nullptr;
        EXPECT_TRUE(add);
        if (!add) return add;
        EXPECT_EQ(add->teamNameLabel->text().value_or(""), "Rossi United");
        // The field holds the points without a sign, and the minus button makes them a penalty. A
        // sheet opens set to plus, so without that tap the 3 would go out as extra points.
        add->pointsTextField->type("3");
        EXPECT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.minus"));
        add->reasonTextField->type("Ritardo");
        return add;
    }
    // Gives -1 when the header or its button is not there. No button is drawn at that alpha, so a
    // poll comparing with 1.0 or 0.3 simply goes on waiting while the table is being rebuilt.
    static double infoAlpha(const std::shared_ptr<PenaltiesExtraPointsController>& screen, int section) {
        auto h = header(screen, section);
        auto button = h ? h->infoButton.lock() : nullptr;
        return button ? button->alpha() : -1;
    }
    // The layout is brought up to date on each call, so the headers and cells read next belong to
    // the table's present state. Ask for the table again after a change rather than keep an older
    // header.
    static std::shared_ptr<ui::TableView> table(const std::shared_ptr<PenaltiesExtraPointsController>& screen) {
        auto t = UIDriver(screen).find<ui::TableView>("PenaltiesExtraPointsController.tableView");
        t->layoutIfNeeded();
        return t;
    }
    // Null when the section has no header of this type; infoAlpha checks for that, while the tests
    // that use the result directly must first know that the section exists.
    static std::shared_ptr<PenaltiesExtraPointsHeaderCell> header(const std::shared_ptr<PenaltiesExtraPointsController>& screen,
                                                                  int section) {
        return std::dynamic_pointer_cast<PenaltiesExtraPointsHeaderCell>(table(screen)->headerView(section));
    }
    // A label that is gone and a label without text both read as "", so a comparison with an
    // expected name fails with a readable message instead of crashing.
    static std::string text(const std::weak_ptr<ui::Label>& label) {
        auto l = label.lock();
        return l && l->text() ? *l->text() : "";
    }
    // The teams' names from top to bottom, read from the headers and not from the view model, so
    // this checks what is really drawn.
    static std::vector<std::string> names(const std::shared_ptr<PenaltiesExtraPointsController>& screen) {
        std::vector<std::string> out;
        auto t = table(screen);
        for (int i = 0; i < t->numberOfSections(); ++i) out.push_back(text(header(screen, i)->teamNameLabel));
        return out;
    }
};

TEST_F(PenaltiesTest, TeamsShowTheirTotalsAndTheirEntriesOnDemand) {
    auto screen = open();
    EXPECT_EQ(requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").front().query, "id_competizione=30");
    EXPECT_FALSE(requestsTo("/v1_lega/profilo").empty());
    EXPECT_EQ(labelText(screen->view(), "PenaltiesExtraPointsController.competitionName"), "Serie Alpha");
    // ASSERT, because everything below picks teams by their place in this list.
    ASSERT_EQ(names(screen), (std::vector<std::string>{"Azzurri", "Rossi United", "Verdi"}));
    {
        // The header is as wide as the table, narrower than the width it is drawn at: its buttons keep inside it.
        auto h = header(screen, 1);
        auto edit = h->editButton.lock(), info = h->infoButton.lock();
        // Edges are compared in window coordinates, since the buttons may sit in containers of
        // their own: the pencil must end 8 points before the header's end, and the info button
        // must end before the pencil starts.
        const double headerEnd = h->convertToWindow({h->bounds().width(), 0}).x;
        EXPECT_LT(h->bounds().width(), 390);
        EXPECT_NEAR(edit->convertToWindow({edit->bounds().width(), 0}).x, headerEnd - 8, 0.5);
        EXPECT_LE(info->convertToWindow({info->bounds().width(), 0}).x, edit->convertToWindow({0, 0}).x);
    }
    // 3 of bonus less 1.5 of penalties is "1.5". Verdi's 0 - 0 below is "0", so a whole number is
    // written without decimals.
    EXPECT_EQ(text(header(screen, 1)->pointsLabel), "1.5");
    EXPECT_EQ(text(header(screen, 1)->teamCoachLabel), "Ambrosi");
    EXPECT_EQ(text(header(screen, 2)->pointsLabel), "0");
    // Sections alternate between two backgrounds, starting with iceBlueTwo, and the footer goes on
    // with the last section's colour. With three sections the last is index 2, hence iceBlueTwo;
    // after the search leaves two, the last is index 1 and the footer turns to the lighter one.
    EXPECT_EQ(header(screen, 0)->containerView.lock()->backgroundColor(), assetColor("iceBlueTwo"));
    EXPECT_EQ(header(screen, 1)->containerView.lock()->backgroundColor(), ui::Color(245 / 255.0, 248 / 255.0, 250 / 255.0));
    EXPECT_EQ(screen->tableFooterContainerView.lock()->backgroundColor(), assetColor("iceBlueTwo")) << "three sections";
    auto verdiInfo = header(screen, 2)->infoButton.lock();
    // Verdi has no entries, so its button is faded and must also refuse touches: the look and the
    // behaviour go together.
    EXPECT_DOUBLE_EQ(verdiInfo->alpha(), 0.3);
    EXPECT_FALSE(verdiInfo->isUserInteractionEnabled());
    auto rossiInfo = header(screen, 1)->infoButton.lock();
    EXPECT_DOUBLE_EQ(rossiInfo->alpha(), 1.0);
    EXPECT_EQ(table(screen)->numberOfRows(1), 0);

    // Opening a team's entries fades its rows in; sections coming or going reload the table.
    const int batches = table(screen)->batchUpdateCount(), reloads = table(screen)->reloadCount();
    ASSERT_TRUE(UIDriver(header(screen, 1)).tap("PenaltiesExtraPointsHeaderCell.info"));
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfRows(1) == 2; }));
    // One batch and no reload: a full reload would show the same two rows but lose the fade, and
    // only these counters tell the two apart.
    EXPECT_EQ(table(screen)->batchUpdateCount(), batches + 1);
    EXPECT_EQ(table(screen)->reloadCount(), reloads);
    EXPECT_EQ(table(screen)->lastChangeset().insertedItems.size(), 2u);
    EXPECT_EQ(table(screen)->lastRowAnimation(), ui::TableViewRowAnimation::fade);
    auto first = std::dynamic_pointer_cast<PenaltiesExtraPointsInfoCell>(table(screen)->cellForRow(ui::IndexPath::forRow(0, 1)));
    auto second = std::dynamic_pointer_cast<PenaltiesExtraPointsInfoCell>(table(screen)->cellForRow(ui::IndexPath::forRow(1, 1)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(text(first->dateLabel), "14/11/2023");
    EXPECT_EQ(text(first->messageLabel), "Fair play");
    // The sign and colour come from which amount is set: the first entry has bonus 2 and shows a
    // green "2", the second has malus 3 and shows a red "-3".
    EXPECT_EQ(text(first->pointsLabel), "2");
    EXPECT_EQ(first->pointsLabel.lock()->textColor, ui::Color(75 / 255.0, 199 / 255.0, 38 / 255.0));
    EXPECT_EQ(text(second->pointsLabel), "-3");
    EXPECT_EQ(second->pointsLabel.lock()->textColor, ui::Color(232 / 255.0, 80 / 255.0, 80 / 255.0));
    // The opening animation is allowed to end before the same button is tapped again.
    settle();
    ASSERT_TRUE(UIDriver(header(screen, 1)).tap("PenaltiesExtraPointsHeaderCell.info"));
    EXPECT_TRUE(waitFor([&] { return table(screen)->numberOfRows(1) == 0; })) << "a second tap hides them";

    // The search keeps names and coaches containing the text.
    auto bar = screen->searchBar.lock();
    // Capitals on purpose: the match ignores case. "ros" is in Rossi United and in Azzurri's coach
    // Ambrosio, and in nothing of Verdi's, so two teams stay.
    bar->searchTextField()->type("ROS");
    // Read after the typing but before the clock moves: the table is still waiting its 20 ms, so
    // the reload caused by the search is not counted yet.
    const int reloadsBeforeSearch = table(screen)->reloadCount();
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 2; }));
    EXPECT_GT(table(screen)->reloadCount(), reloadsBeforeSearch);
    EXPECT_EQ(names(screen), (std::vector<std::string>{"Azzurri", "Rossi United"}));
    EXPECT_EQ(screen->tableFooterContainerView.lock()->backgroundColor(), ui::Color(245 / 255.0, 248 / 255.0, 250 / 255.0));
    // The text is set from code, so the editing event that makes the search run again is sent by
    // hand.
    bar->searchTextField()->setText("");
    bar->searchTextField()->sendActions(ui::editingChanged);
    EXPECT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 3; }));
}

TEST_F(PenaltiesTest, AnotherCompetitionCollapsesTeamsAndChangesOnlyThisScreen) {
    // Served before the screen opens, so the answer is ready when the other competition is chosen;
    // the list of competition 30 has another query and stays as it was.
    serveEntries("id_competizione=31", "[]");
    auto screen = open();
    ASSERT_TRUE(UIDriver(header(screen, 1)).tap("PenaltiesExtraPointsHeaderCell.info"));
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfRows(1) == 2; }));
    // The set holds team ids, not section indexes: section 1 is kept as 12. This lets a team stay
    // open when sorting or a search moves its section.
    EXPECT_EQ(screen->viewModel->expandedTeams().value(), (std::set<std::int64_t>{12}));
    settle();
    ASSERT_TRUE(tapOn(UIDriver(screen).find("PenaltiesExtraPointsController.competitionTab")));
    settle();
    auto sheet = std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitle, "Competizioni");
    std::vector<std::string> titles;
    for (const auto& action : sheet->actions()) titles.push_back(action->title);
    // The choices are sorted by name, not in the profile's order, which has Serie Alpha first; the
    // cancel action comes last.
    EXPECT_EQ(titles, (std::vector<std::string>{"Coppa Bravo", "Serie Alpha", "Annulla"}));
    const auto before = requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size();
    ASSERT_TRUE(sheet->tapAction("Coppa Bravo"));
    // The table can empty before the request arrives, so both are awaited together. The exact
    // count also catches a choice that would ask for the entries twice.
    ASSERT_TRUE(waitFor([&] {
        return table(screen)->numberOfSections() == 0 &&
               requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size() == before + 1;
    })) << "the other competition has no stored teams, and its entries are asked once";
    EXPECT_EQ(requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").back().query, "id_competizione=31");
    EXPECT_EQ(labelText(screen->view(), "PenaltiesExtraPointsController.competitionName"), "Coppa Bravo");
    // Without this reset the ids opened in one competition would stay in the set, and a team that
    // plays in both would come up already open.
    EXPECT_TRUE(screen->viewModel->expandedTeams().value().empty());
    // The choice stays in this screen's view model; the league's shared competition is still 30,
    // so other screens that read it are not moved.
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 30);
}

TEST_F(PenaltiesTest, APenaltyIsSentThenTheListReloadsAndAFailureKeepsTheSheet) {
    auto screen = open();
    ASSERT_TRUE(UIDriver(header(screen, 2)).tap("PenaltiesExtraPointsHeaderCell.edit"));
    settle();
    auto sheet = std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    auto add = std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(sheet->injectedController);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->teamNameLabel->text().value_or(""), "Verdi");
    // The sheet starts as extra points: plus at full alpha, minus dimmed, and the number in green
    // even before something is typed.
    EXPECT_DOUBLE_EQ(add->plusButton->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(add->minusButton->alpha(), 0.5);
    EXPECT_EQ(add->pointsTextField->textColor, ui::Color(75 / 255.0, 199 / 255.0, 38 / 255.0));

    // The pencil puts the cursor in the reason; the keyboard grows the space below
    // the content by its height less the bottom safe area, and hiding gives it back.
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.editReason"));
    EXPECT_TRUE(add->reasonTextField->isFirstResponder());
    // Both values are taken before the keyboard shows, as they are the base of the sums below.
    const double sheetHeight = add->view()->frame().height();
    const double safeBottom = add->view()->safeAreaInsets().bottom;
    ui::Application::shared().postKeyboardWillShow({{0, 544, 390, 300}, 0.25});
    settle();
    // The space is reckoned from the constant, so it comes out the same however often the keyboard
    // shows. With a bottom safe area of 34, for example, it would grow by 300 - 34 = 266, and the
    // whole sheet by the same amount.
    EXPECT_DOUBLE_EQ(add->bottomHeight, add->bottomHeightConstant + 300 - safeBottom);
    EXPECT_DOUBLE_EQ(add->view()->frame().height(), sheetHeight + 300 - safeBottom);
    ui::Application::shared().postKeyboardWillHide({{0, 844, 390, 300}, 0.25});
    settle();
    EXPECT_DOUBLE_EQ(add->view()->frame().height(), sheetHeight);

    // A server failure: its message over the sheet, which stays with its fields.
    server.route(
        "/v1_legaCompetizioni/Penalizzazione",
        Route(200, {},
              R"({"success":false,"update":true,"state":0,"error_msgs":[{"id":"P1","descrizione":"Squadra non valida"}]})",
              "application/json"));
    add->pointsTextField->type("12");
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.minus"));
    EXPECT_EQ(add->pointsTextField->textColor, ui::Color(232 / 255.0, 80 / 255.0, 80 / 255.0));
    add->reasonTextField->type("Ritardo");
    // "Ritardo" has 7 letters, against a limit of 50.
    EXPECT_EQ(add->charactersCountLabel->text().value_or(""), "7/50");
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Squadra non valida"; }));
    // Compared with the sheet opened above and not just with null, so a sheet closed and presented
    // anew would fail here.
    EXPECT_EQ(navigation->presentedViewController(), sheet);
    EXPECT_EQ(add->pointsTextField->text(), "12");
    auto sent = requestsTo("/v1_legaCompetizioni/Penalizzazione");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // Both sides are parsed, so key order and spacing do not count. The penalty travels as -12 in
    // malus, with bonus 0, while the replies and the list hold malus as a positive number: the two
    // directions have different signs.
    EXPECT_EQ(json(sent[0].body), json(R"({"id_squadra":5,"id_competizione":30,"malus":-12,"bonus":0,"motivo":"Ritardo"})"));
    settle(5);

    // Success: toast, the sheet closes, the profile and the list are asked again.
    server.route("/v1_legaCompetizioni/Penalizzazione",
                 Route(200, {},
                       envelopeJson(true, 0,
                                    R"({"id":9,"id_competizione":30,"id_squadra":5,"malus":12,"bonus":0,)"
                                    R"("motivo":"Ritardo","data":1700000000000})"),
                       "application/json"));
    // Replaced before the apply, because the screen reads the list as soon as the entry is
    // accepted. The new list holds only Verdi's entry, so Rossi United loses its own.
    serveEntries("id_competizione=30", R"([{"id":9,"id_competizione":30,"id_squadra":5,"malus":12,"bonus":0,)"
                                       R"("motivo":"Ritardo","data":1700000000000}])");
    const auto profiles = requestsTo("/v1_lega/profilo").size();
    const auto lists = requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size();
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Penalizzazione aggiunta"; }));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // Before the reload the two alphas were the other way round, Rossi United at 1.0 and Verdi at
    // 0.3. Only the new list, once applied, can give both values together.
    ASSERT_TRUE(waitFor([&] { return infoAlpha(screen, 2) == 1.0 && infoAlpha(screen, 1) == 0.3; })) << "Verdi has an entry now";
    // Exactly one more of each: a success that asked twice would fail here as much as one that did
    // not ask.
    EXPECT_EQ(requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size(), lists + 1);
    EXPECT_EQ(requestsTo("/v1_lega/profilo").size(), profiles + 1);
}

// The reason is one line across the whole sheet, at a phone's width and at a
// tablet's: its box keeps the sheet's 16-point margins, the pencil stands
// inside it at its end, and a person's tap on the pencil starts the typing.
TEST_F(PenaltiesTest, TheReasonSpansTheSheetWithItsPencilInsideAtBothSizes) {
    auto screen = open();
    // Each round opens a fresh sheet and closes it at the end, so the window is resized only when
    // no sheet is up and the second round starts with empty fields.
    for (const auto& [width, height] : {std::pair{390.0, 844.0}, std::pair{820.0, 1180.0}}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, height});
        settle();
        ASSERT_TRUE(UIDriver(header(screen, 2)).tap("PenaltiesExtraPointsHeaderCell.edit"));
        settle();
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        auto add = std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(sheet->injectedController);
        ASSERT_TRUE(add);
        settle();
        const auto field = add->reasonTextField;
        const auto apply = add->applyButton;
        // All the edges are taken in the window's coordinates, as the field, the pencil and the
        // button need not share a parent view.
        const auto fieldStart = field->convertToWindow({0, 0});
        const auto fieldEnd = field->convertToWindow({field->bounds().width(), field->bounds().height()});
        // As wide as the apply button below it, which spans the sheet.
        EXPECT_NEAR(fieldStart.x, apply->convertToWindow({0, 0}).x, 0.5);
        EXPECT_NEAR(fieldEnd.x, apply->convertToWindow({apply->bounds().width(), 0}).x, 0.5);
        // 32 is the two margins of 16: the field is 358 points wide in a window of 390 and 788 in
        // one of 820.
        EXPECT_NEAR(fieldEnd.x - fieldStart.x, width - 32, 0.5);
        const auto pencil = add->editReasonButton;
        // Converting to the window's coordinates means something only for a view that is in a
        // window.
        ASSERT_TRUE(pencil->window());
        const auto pencilStart = pencil->convertToWindow({0, 0});
        const auto pencilEnd = pencil->convertToWindow({pencil->bounds().width(), pencil->bounds().height()});
        // The pencil may start anywhere within the field but has to end level with it; the half
        // point allows for rounding.
        EXPECT_GE(pencilStart.x, fieldStart.x);
        EXPECT_NEAR(pencilEnd.x, fieldEnd.x, 0.5);
        EXPECT_GE(pencilStart.y, fieldStart.y - 0.5);
        EXPECT_LE(pencilEnd.y, fieldEnd.y + 0.5);
        ASSERT_TRUE(tapOn(pencil));
        EXPECT_TRUE(field->isFirstResponder());
        field->type("Multa");
        EXPECT_EQ(field->text(), "Multa");
        // 5 is the length of "Multa" alone, so nothing was left in the field from the round
        // before.
        EXPECT_EQ(add->charactersCountLabel->text().value_or(""), "5/50");
        navigation->dismiss(false);
        settle();
    }
}

// An entry whose reply never came may have been added: the list is read
// again, and an entry like it that was not there before is the server's
// taking it. Rossi United already has a penalty of 3 for "Ritardo" (entry 2):
// one alike sent again is not mistaken for it.
TEST_F(PenaltiesTest, AnEntryWhoseReplyDroppedIsLookedForInTheListBeforeItIsSentAgain) {
    auto screen = open();
    const auto openSheet = [&] { return typedPenalty(screen); };
    const char* const addPath = "/v1_legaCompetizioni/Penalizzazione";
    // Like entry 2 in team, amounts, reason and even date; only the id differs, 9 against 2. A
    // search for the sent entry that looked at the content alone would take entry 2 for it.
    const std::string created = R"({"id":9,"id_competizione":30,"id_squadra":12,"malus":3,"bonus":0,)"
                                R"("motivo":"Ritardo","data":1700000000000})";
    auto dropped = Route(200, {}, envelopeJson(true, 0, created), "application/json");
    // The request reaches the server and is counted, but the connection closes after 10 bytes of
    // the reply: the app cannot tell whether the entry was taken.
    dropped.closeAfterBytes = 10;
    const auto lists = [&] { return requestsTo("/v1_legaCompetizioni/listaPenalizzazioni").size(); };

    // Not taken: the list holds only what it held; the sheet stays as typed and nothing is sent by itself.
    server.route(addPath, dropped);
    auto add = openSheet();
    ASSERT_TRUE(add);
    // Taken after the sheet is filled in and before the apply, so the one extra read can only come
    // from the lost reply.
    auto listed = lists();
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(waitFor([&] { return lists() == listed + 1; }));
    // Time for a resend that should not happen: the single request counted below means something
    // only after this wait.
    settle(5);
    EXPECT_TRUE(navigation->presentedViewController());
    EXPECT_EQ(add->pointsTextField->text(), "3");
    EXPECT_EQ(add->reasonTextField->text(), "Ritardo");
    EXPECT_EQ(requestsTo(addPath).size(), 1u);
    // Applied again: the list first, then the entry once more, answered this time.
    server.route(addPath, Route(200, {}, envelopeJson(true, 0, created), "application/json"));
    listed = lists();
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Penalizzazione aggiunta"; }));
    EXPECT_EQ(requestsTo(addPath).size(), 2u);
    // At least one and not exactly one, because a success makes the screen read the list again,
    // and that read may already have been counted.
    EXPECT_GE(lists(), listed + 1) << "the list was read before the entry went again";
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    settle(5);

    // Taken: the list read again holds a new entry like the one sent, which is
    // the one added; the sheet closes as after a reply, and it is not sent twice.
    server.route(addPath, dropped);
    add = openSheet();
    ASSERT_TRUE(add);
    // Set after the sheet is open and before the apply, so the first read that can show entry 9 is
    // the one that follows the lost reply.
    serveEntries("id_competizione=30", R"([{"id":1,"id_competizione":30,"id_squadra":12,"malus":0,"bonus":2,)"
                                       R"("motivo":"Fair play","data":1700000000000},)"
                                       R"({"id":2,"id_competizione":30,"id_squadra":12,"malus":3,"bonus":0,)"
                                       R"("motivo":"Ritardo","data":1700000000000},)" +
                                           created + "]");
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Penalizzazione aggiunta"; }));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // Two requests from the first part and one from this: the success was worked out from the list
    // and not from another send.
    EXPECT_EQ(requestsTo(addPath).size(), 3u);
}

// While the list cannot be read, an apply that waits for it is told why and
// sends nothing; once the list can be read, the entry the server took late is
// found there, and the sheet closes as after a reply without sending it twice.
TEST_F(PenaltiesTest, AnApplyWaitingOnAListThatCannotBeReadSendsNothingUntilTheListSays) {
    auto screen = open();
    const char* const addPath = "/v1_legaCompetizioni/Penalizzazione";
    const std::string created = R"({"id":9,"id_competizione":30,"id_squadra":12,"malus":3,"bonus":0,)"
                                R"("motivo":"Ritardo","data":1700000000000})";
    auto dropped = Route(200, {}, envelopeJson(true, 0, created), "application/json");
    dropped.closeAfterBytes = 10;
    server.route(addPath, dropped);
    // Set only after open() has returned, since open() needs a list that answers in order to
    // finish. The refusal is again a 200 with success false.
    server.route(
        "/v1_legaCompetizioni/listaPenalizzazioni?id_competizione=30",
        Route(200, {}, R"({"success":false,"update":true,"state":0,"error_msgs":[{"id":"P2","descrizione":"Lista ferma"}]})",
              "application/json"));
    auto add = typedPenalty(screen);
    ASSERT_TRUE(add);
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(waitFor([&] { return toastText() == "Lista ferma"; })) << "the read at once, refused";
    // Two taps, to show that a failed read does not use up the check: the second apply has to wait
    // for the list just as the first did.
    for (int tap = 1; tap <= 2; ++tap) {
        // The message is the same each time, so the old banner is removed first; otherwise the
        // wait below would be met by the toast of the tap before.
        ToastView::hideBanner(false);
        ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
        ASSERT_TRUE(waitFor([&] { return toastText() == "Lista ferma"; })) << "the failed read is said, tap " << tap;
        EXPECT_EQ(requestsTo(addPath).size(), 1u) << "nothing goes while the server's list is unknown, tap " << tap;
        EXPECT_TRUE(navigation->presentedViewController());
        EXPECT_EQ(add->pointsTextField->text(), "3");
    }

    // The list answers again and now holds entry 9 beside the like entry 2, so this apply ends on
    // its read, without a second send.
    serveEntries("id_competizione=30", R"([{"id":1,"id_competizione":30,"id_squadra":12,"malus":0,"bonus":2,)"
                                       R"("motivo":"Fair play","data":1700000000000},)"
                                       R"({"id":2,"id_competizione":30,"id_squadra":12,"malus":3,"bonus":0,)"
                                       R"("motivo":"Ritardo","data":1700000000000},)" +
                                           created + "]");
    ToastView::hideBanner(false);
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Penalizzazione aggiunta"; }));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(requestsTo(addPath).size(), 1u) << "sent once";
}

TEST_F(PenaltiesTest, AHeaderThatLooksEnabledOpensItsEntriesAfterTheCompetitionIsStoredAgain) {
    auto screen = open();
    ASSERT_DOUBLE_EQ(infoAlpha(screen, 1), 1.0);
    // The stored competition is written again with the same totals (a profile refresh
    // does so): its sections are made anew, and the table shows the same ones.
    auto handle = realm();
    auto stored = handle.object<RLM_Competizioni>(odb::PropertyValue(std::int64_t{30}));
    // The name is written with the value it already had: nothing visible changes, but the write
    // still counts as a change of the stored object.
    RealmManager::updateFields(handle, [&] { stored->nome = "Serie Alpha"; });
    const int reloads = table(screen)->reloadCount();
    // 100 ms, well past the table's 20 ms wait, so a reload that was on its way would have
    // happened before the count is compared.
    dispatch::TestMode::advance(0.1);
    settle();
    EXPECT_EQ(table(screen)->reloadCount(), reloads) << "nothing to reload: the same teams, totals and entries";

    // Every button drawn enabled takes its tap.
    for (int section = 0; section < table(screen)->numberOfSections(); ++section) {
        auto info = header(screen, section)->infoButton.lock();
        ASSERT_TRUE(info);
        // Checked in both directions: no button looks enabled and ignores taps, and none looks
        // faded and still takes them.
        EXPECT_EQ(info->alpha() == 1.0, info->isUserInteractionEnabled()) << section;
    }
    // The table was not reloaded, so this header was bound before the sections were made anew. Its
    // tap must still reach the present ones, and rows that really open are the proof.
    ASSERT_TRUE(UIDriver(header(screen, 1)).tap("PenaltiesExtraPointsHeaderCell.info"));
    EXPECT_TRUE(waitFor([&] { return table(screen)->numberOfRows(1) == 2; })) << "Rossi United's entries open";
}

// Each reload of the list binds the teams' headers again (after an entry is
// added, entries opened and closed, a search): one tap on a pencil still
// presents one sheet, and once that sheet is closed the pencil opens it again.
TEST_F(PenaltiesTest, OneTapOnAPencilPresentsOneSheetHoweverOftenTheListWasReloaded) {
    // Declared before the sink and before Restore: the sink keeps a reference to it, and locals
    // are destroyed in reverse order, so the sink is gone before the vector is.
    std::vector<std::string> logged;
    fnd::LogSink::set([&logged](const std::string&, const std::string& line) { logged.push_back(line); });
    // A destructor does the reset, so it also happens when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { fnd::LogSink::set({}); }
    } restore;
    // A second present while a sheet is up leaves just one sheet on screen, so the log line is
    // what gives it away.
    const auto presentedTwice = [&] {
        return std::any_of(logged.begin(), logged.end(),
                           [](const std::string& line) { return line.find("already presenting") != std::string::npos; });
    };
    auto screen = open();
    const auto tapPencil = [&](int section, const std::string& team) -> std::shared_ptr<AddPenaltiesExtraPointsController> {
        // Only the lines of this tap may count, so those of earlier taps are dropped.
        logged.clear();
        EXPECT_TRUE(tapOn(header(screen, section)->editButton.lock()));
        settle();
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(navigation->presentedViewController());
        auto add = sheet ? std::dynamic_pointer_cast<AddPenaltiesExtraPointsController>(sheet->injectedController) : nullptr;
        // gtest builds the message only when the check fails, and then at least one line was
        // logged, so back() is never called on an empty vector.
        EXPECT_FALSE(presentedTwice()) << team << ": " << logged.back();
        EXPECT_TRUE(add) << "no sheet for " << team;
        if (!add) return add;
        EXPECT_EQ(add->teamNameLabel->text().value_or(""), team);
        return add;
    };
    // An ASSERT in this lambda returns from the lambda alone, and the test goes on with its next
    // step.
    const auto closeSheet = [&] {
        ASSERT_TRUE(UIDriver(window).tap("BottomSheetController.topView"));
        settle();
        EXPECT_FALSE(navigation->presentedViewController()) << "the sheet closed, and no other came up behind it";
    };

    // Verdi has no entry yet; one is added, and the list reloads with it.
    auto add = tapPencil(2, "Verdi");
    ASSERT_TRUE(add);
    server.route("/v1_legaCompetizioni/Penalizzazione",
                 Route(200, {},
                       envelopeJson(true, 0,
                                    R"({"id":9,"id_competizione":30,"id_squadra":5,"malus":0,"bonus":1,)"
                                    R"("motivo":"Fair play","data":1700000000000})"),
                       "application/json"));
    serveEntries("id_competizione=30", R"([{"id":9,"id_competizione":30,"id_squadra":5,"malus":0,"bonus":1,)"
                                       R"("motivo":"Fair play","data":1700000000000}])");
    // No tap on minus, so the 1 goes as extra points, as the reply above has it with bonus 1.
    add->pointsTextField->type("1");
    add->reasonTextField->type("Fair play");
    ASSERT_TRUE(UIDriver(add).tap("AddPenaltiesExtraPoints.apply"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Penalizzazione aggiunta"; }));
    settle();
    ASSERT_FALSE(navigation->presentedViewController());
    // The list now holds only Verdi's entry, so the two buttons change places; until they do, the
    // headers are still those of the old list.
    ASSERT_TRUE(waitFor([&] { return infoAlpha(screen, 2) == 1.0 && infoAlpha(screen, 1) == 0.3; }));
    settle(5);

    // More rebuilds: its entries opened and closed, a search typed and cleared.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(UIDriver(header(screen, 2)).tap("PenaltiesExtraPointsHeaderCell.info"));
        ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfRows(2) == 1; }));
        settle();
        ASSERT_TRUE(UIDriver(header(screen, 2)).tap("PenaltiesExtraPointsHeaderCell.info"));
        ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfRows(2) == 0; }));
        settle();
    }
    auto bar = screen->searchBar.lock();
    // Matches Verdi alone, so the table goes down to one section and then back to three: two
    // reloads more.
    bar->searchTextField()->type("VER");
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 1; }));
    bar->searchTextField()->setText("");
    bar->searchTextField()->sendActions(ui::editingChanged);
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 3; }));
    settle();

    // Every pencil, tapped twice, opens its sheet once each time.
    for (const auto& [section, team] : {std::pair{2, "Verdi"}, std::pair{2, "Verdi"}, std::pair{1, "Rossi United"},
                                        std::pair{1, "Rossi United"}, std::pair{0, "Azzurri"}}) {
        ASSERT_TRUE(tapPencil(section, team));
        closeSheet();
    }
}

TEST_F(PenaltiesTest, WithTheServerDownTheTeamsStayAndAnErrorIsShown) {
    // Stopped before the screen exists, so neither the profile nor the list is ever answered. The
    // shared open() cannot be used, as it waits for two list requests to reach the server.
    server.stop();
    auto screen = std::make_shared<PenaltiesExtraPointsController>(std::make_shared<PenaltiesExtraPointsViewModel>());
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(waitFor([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "Impossibile connettersi al server.");
    // These come from the rows SetUp stored, which is why the competition is written to the store
    // as well as served in the profile.
    ASSERT_TRUE(waitFor([&] { return table(screen)->numberOfSections() == 3; })) << "the stored teams, with their totals";
    EXPECT_EQ(names(screen), (std::vector<std::string>{"Azzurri", "Rossi United", "Verdi"}));
    EXPECT_EQ(text(header(screen, 1)->pointsLabel), "1.5");
    // The totals are stored with the teams but the entries are not, so even Rossi United's button
    // stays faded.
    EXPECT_DOUBLE_EQ(infoAlpha(screen, 1), 0.3) << "no entries to open";
}

TEST(PenaltiesModelTest, EntriesShowTheirSignedValueAndTheirLocalDate) {
    const auto row = [](std::int64_t bonus, std::int64_t malus) {
        // The lambda takes bonus first, but the model's fields are filled with malus before bonus;
        // exchanging the two would turn each expected sign around.
        return PenaltiesExtraPointsInfoCellViewModel(PenaltiesListModel{1, 30, 12, malus, bonus, "x", 1700000000000});
    };
    const ui::Color green(75 / 255.0, 199 / 255.0, 38 / 255.0), red(232 / 255.0, 80 / 255.0, 80 / 255.0);
    EXPECT_EQ(row(2, 0).bonusMalus, "2");
    EXPECT_EQ(row(2, 0).bonusMalusColor, green);
    EXPECT_EQ(row(0, 3).bonusMalus, "-3");
    EXPECT_EQ(row(0, 3).bonusMalusColor, red);
    EXPECT_EQ(row(0, 0).bonusMalus, "0");
    // Zero has no sign yet takes the red colour: green is only for a value above zero.
    EXPECT_EQ(row(0, 0).bonusMalusColor, red);
    // One instant, two dates: 22:13:20 UTC is 17:13 on the 14th in New York and already 07:13 on
    // the 15th in Tokyo. A date worked out in UTC would pass the first and fail the second.
    for (auto [zone, shown] : {std::pair{"America/New_York", "14/11/2023"}, std::pair{"Asia/Tokyo", "15/11/2023"}}) {
        fnd::TimeZone::setCurrent(fnd::TimeZone::named(zone));
        EXPECT_EQ(penaltiesDateText(1700000000000), shown) << zone;
    }
    // These tests have no fixture to put the zone back, so it is done here.
    fnd::TimeZone::setCurrent(std::nullopt);
}

TEST(PenaltiesModelTest, APenaltyTravelsAsItsNegativeValueAndZeroAsTwoZeros) {
    // The arguments are the team, the competition, the signed points and the reason. The sign
    // picks the field: -12 fills malus and keeps its minus, 12 fills bonus, and the other field is
    // 0 rather than left out.
    const auto penalty = PenaltiesAddRequest::make(5, 30, -12, "");
    EXPECT_EQ(std::make_pair(penalty.malus, penalty.bonus), std::make_pair(std::int64_t{-12}, std::int64_t{0}));
    const auto extra = PenaltiesAddRequest::make(5, 30, 12, "x");
    EXPECT_EQ(std::make_pair(extra.malus, extra.bonus), std::make_pair(std::int64_t{0}, std::int64_t{12}));
    // With no sign to go by, zero leaves both fields at 0, so such an entry is neither a penalty
    // nor extra points.
    const auto none = PenaltiesAddRequest::make(5, 30, 0, "");
    EXPECT_EQ(std::make_pair(none.malus, none.bonus), std::make_pair(std::int64_t{0}, std::int64_t{0}));
}

} // namespace
} // namespace drovo::test
