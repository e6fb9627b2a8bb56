// The token market's purchases as a person uses them from the markets list:
// the "Movimenti" tab (rows, own team marked, paging at the bottom, empty and
// failure states), an administrator's cancellation with its confirmation,
// the team search and one team's purchases pushed from it; and the paged
// repository against the loopback markets host.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsTokenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/Label.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Drives the purchases tab of an open token market against a loopback server and checks what
// appears on screen together with the requests the server recorded. A test first stores teams and
// players and enters the league, then sets the answer for a path, and only then opens the tab,
// because opening it sends the first request. Setting an answer again for the same path changes
// what later requests receive, which is how second pages and late failures are staged. Work is
// asynchronous, so tests pump the queues until a condition holds. The last test calls the paged
// repository directly, without a screen.
constexpr const char* purchasesPath = "/ms/market/v1/token/purchases/A/m1";
// One team's purchases live under the division's path with the team's identifier appended, here 2
// for Rossi FC.
constexpr const char* teamTwoPath = "/ms/market/v1/token/purchases/A/m1/2";

class MarketsTokenMovementsTest : public MarketsPlayScreenTest {
protected:
    // The base fixture goes first, and the token market's own resources and texts are added on
    // top. The popup text registered here is the one the cancellation test expects to read.
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        registerMarketsPlayTokenResources();
        marketsTokenClearServerClock();
        fnd::LocalizationTable::main().addTexts({{"popup.message_delete", "Eliminare l'acquisto?"}});
    }
    // The clock is cleared both before and after a test, so a value left there cannot pass from
    // one test to the next. The base is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        marketsTokenClearServerClock();
        MarketsPlayScreenTest::TearDown();
    }

    // Open on matchday 8; teams 1 (the user's, "Team 1") and 2 ("Rossi FC") in division A; players 5 and 6.
    void enter(std::optional<std::int64_t> admin) {
        storeTeam(2, "Rossi FC", "A");
        // This team is in division B on purpose: the search test types its name and must not find
        // it.
        storeTeam(3, "Verdi United", "B");
        storePlayer(5, "Bianchi", "A", 30);
        storePlayer(6, "Neri", "D", 12);
        // Without a value the user is a plain member and sees no delete buttons. Both 0 and 1 make
        // an administrator in these tests, so 0 must not be read as "none".
        enterLeague(admin);
    }
    // Matchday 8 decides which purchases can be cancelled: records with "mday":"8" get a delete
    // button for an administrator, and those with "7" do not.
    static MarketsPlayTokenItem tokenItem() {
        auto value = item<MarketsPlayTokenItem>("m1", "A", MarketsType::token);
        value.endMatchDay = fnd::Date::now() + 3600;
        value.matchDay = 8;
        value.remainingCredits = 30;
        value.remainingPurchases = 2;
        value.purchaseCost = 10;
        return value;
    }
    // The answer for the first page must already be set when this is called. The ASSERT_TRUE
    // inside returns from this helper only, not from the test that called it.
    void openMovements() {
        openStack();
        play(MarketsPlayRoute::make(MarketsType::token, tokenItem()));
        ASSERT_TRUE(tabBar());
        tabBar()->setSelectedIndex(2);
        settle();
    }
    // Gives null when there is no tab bar or when the third tab holds another controller.
    std::shared_ptr<MarketsPlayTokenMovementsListController> movements() const {
        auto tabs = tabBar();
        return tabs ? std::dynamic_pointer_cast<MarketsPlayTokenMovementsListController>(tabs->viewControllers().at(2)) : nullptr;
    }
    // Null until one team's list is on top of the stack, so tests poll it to learn that the push
    // has happened.
    std::shared_ptr<MarketsPlayTokenTeamMovementsListController> teamList() const {
        return std::dynamic_pointer_cast<MarketsPlayTokenTeamMovementsListController>(navigation->topViewController());
    }
    // The section is checked before its rows are counted. Waiting for 0 rows is therefore not
    // satisfied by a table that has no section yet. It returns false if the count is never
    // reached, so callers assert on it.
    bool waitForRows(const std::shared_ptr<ui::TableView>& table, int section, int count) {
        return pumpUntil([&] {
            settle(0);
            return table->numberOfSections() > section && table->numberOfRows(section) == count;
        });
    }
    // The same table also shows team search results; for such a cell the cast gives null.
    static std::shared_ptr<MarketsPlayTokenMovementCell> movementCell(const std::shared_ptr<ui::TableView>& table, int item) {
        return std::dynamic_pointer_cast<MarketsPlayTokenMovementCell>(table->cellForRow({0, item}));
    }
    // The marker keeps a hidden view apart from a visible one with no text, and stops a text left
    // in a hidden label from matching.
    static std::string emptyText(const std::shared_ptr<MarketsPlayEmptyView>& empty) {
        return empty->isHidden() ? std::string("(hidden)") : labelText(empty->label);
    }
    static std::string emptyImage(const std::shared_ptr<MarketsPlayEmptyView>& empty) {
        return empty->imageView->image ? empty->imageView->image->name() : "";
    }
    // Scrolls the table to the end of its content, as a person's drag does.
    static void scrollToBottom(const std::shared_ptr<ui::TableView>& table) {
        // The content size has to be current before the offset is worked out, or rows that have
        // just arrived would not be counted.
        table->layoutIfNeeded();
        // The offset is the content height less the visible height plus the bottom inset. With
        // 1200 of content, 600 visible and an inset of 50 it is 650; with 300 of content it would
        // be negative and is held at 0.
        table->drag(
            {0, std::max(0.0, table->contentSize().height - table->bounds().height() + table->adjustedContentInset().bottom)});
    }
    // Null when nothing is presented, which is how a test sees that the popup has gone.
    std::shared_ptr<GenericStyleablePopupController> popup() const {
        return std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    }
    // Waits for a stream's first value by pumping the queues, and gives nullopt if none arrives in
    // time, so callers check the result before using it. Later values are ignored.
    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        auto subscription = stream.subscribe([&](const T& value) {
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        // The callback writes to a local variable by reference, so the subscription has to end
        // before this function returns.
        subscription.dispose();
        return got;
    }
    // Builds a page body: page("", 9) gives {"tmktp":[],"lstid":9}. Without an identifier the
    // "lstid" key is left out altogether, and such a page is the last one.
    static std::string page(const std::string& purchases, std::optional<int> lastId = std::nullopt) {
        return R"({"tmktp":[)" + purchases + "]" + (lastId ? R"(,"lstid":)" + std::to_string(*lastId) : "") + "}";
    }
};

TEST_F(MarketsTokenMovementsTest, TheTabListsEveryStoredPurchaseAndMarksTheUsersOwn) {
    enter(std::nullopt);
    // Of six records, an unknown team, two matchdays that are not numbers and an unknown player are left out.
    answer(purchasesPath, page(R"({"tid":1,"mday":"8","pid":5,"spnt":10},{"tid":2,"mday":"7","pid":6},
        {"tid":9,"mday":"8","pid":5},{"tid":2,"mday":"8a","pid":6},{"tid":2,"mday":"--8","pid":6},
        {"tid":2,"mday":"8","pid":99})"));
    openMovements();
    auto list = movements();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitForRows(list->tableView, 0, 2));
    ASSERT_EQ(requestsTo(purchasesPath).size(), 1u);
    // The first page sends the cursor parameter with an empty value; it does not drop it.
    EXPECT_EQ(requestsTo(purchasesPath).front().query, "order=desc&lastId=");

    struct Row {
        const char* player;
        const char* buyer;
        const char* matchDay;
        const char* container;
        const char* text;
    };
    // Team 1 is the user's own, so its row gets the stronger box and ink. Any other buyer gets the
    // container colours.
    const Row rows[] = {{"Bianchi", "Acquistato da Team 1", "Turno 8", "D", "onPrimary"},
                        {"Neri", "Acquistato da Rossi FC", "Turno 7", "primaryContainer", "primary"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].player);
        auto cell = movementCell(list->tableView, i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(labelText(cell->playerNameLabel), rows[i].player);
        EXPECT_EQ(labelText(cell->playerTeamLabel), "Club");
        EXPECT_EQ(labelText(cell->purchaserLabel), rows[i].buyer);
        EXPECT_EQ(labelText(cell->matchDayLabel), rows[i].matchDay);
        EXPECT_EQ(cell->purchaserContainer->backgroundColor(), assetColor(rows[i].container));
        // The ink of the row's colour, darkened where it would not read on its box.
        EXPECT_EQ(cell->purchaserLabel->textColor, readableInk(assetColor(rows[i].container), assetColor(rows[i].text)));
        // The expectation above calls readableInk itself, so it could not reveal an ink that
        // function got wrong. Here the contrast of the light colours is measured independently.
        const auto ink = cell->purchaserLabel->textColor.light(), box = assetColor(rows[i].container).light();
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, box.red, box.green, box.blue), ui::minimumTextContrast);
        EXPECT_TRUE(cell->deleteButton->isHidden()) << "a member never deletes";
    }
    EXPECT_TRUE(list->emptyView->isHidden());

    // Leaving the tab and coming back is a second appearance, so the server must have seen two
    // requests in total.
    tabBar()->setSelectedIndex(0);
    settle();
    tabBar()->setSelectedIndex(2);
    ASSERT_TRUE(waitForRequests(purchasesPath, 2)) << "every appearance reloads the first page";
}

// An empty list and a failure both leave the table without rows, and only the text and the image
// tell them apart.
TEST_F(MarketsTokenMovementsTest, EmptyAndFailedFirstPages) {
    struct Case {
        int status;
        const char* body;
        const char* text;
        const char* image;
    };
    // The third body arrives with status 200 but has no purchase list, so it counts as a failure.
    // As it carries no error code, the message ends in "-".
    const Case cases[] = {
        {200, R"({"tmktp":[]})", "Nessun movimento disponibile", "markets_placeholder_cart"},
        {500, R"({"code":"E7","message":"no"})", "Errore generico E7", "markets_placeholder_error"},
        {200, R"({"lstid":3})", "Errore generico -", "markets_placeholder_error"},
    };
    enter(std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        answer(purchasesPath, c.body, c.status);
        openMovements();
        auto list = movements();
        ASSERT_TRUE(list);
        // The text is polled because the view changes only after the answer arrives. A failed wait
        // prints the text that was actually there.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0);
            return emptyText(list->emptyView) == c.text;
        })) << emptyText(list->emptyView);
        EXPECT_EQ(emptyImage(list->emptyView), c.image);
        // The table may have no section at all, so the rows are counted only if there is one.
        EXPECT_EQ(list->tableView->numberOfSections() ? list->tableView->numberOfRows(0) : 0, 0);
        // This holds for the third case too: the identifier 3 in a body that failed must not
        // become a cursor.
        EXPECT_FALSE(list->viewModel->networkRepository->hasMore());
        // Returns to the root so that the next case opens the market anew and sends its own first
        // request.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(MarketsTokenMovementsTest, TheBottomOfTheListAsksForTheNextPageOnceUntilThereIsNone) {
    enter(std::nullopt);
    std::string first;
    // Every record but the first is preceded by a comma, which keeps the joined list valid JSON.
    for (int i = 0; i < 12; ++i) first += std::string(i ? "," : "") + R"({"tid":2,"mday":"8","pid":6})";
    answer(purchasesPath, page(first, 340));
    openMovements();
    auto list = movements();
    ASSERT_TRUE(waitForRows(list->tableView, 0, 12));
    // Set only after the first page is on screen. Set earlier, it could have answered the first
    // request instead.
    answer(purchasesPath, page(R"({"tid":1,"mday":"7","pid":5})"));
    scrollToBottom(list->tableView);
    // Checked before anything is pumped, so the indicator has to start with the scroll itself and
    // not with the answer.
    EXPECT_TRUE(list->activityIndicator->isAnimating());
    // Goes up and down again without letting the answer in, so the bottom is reached a second time
    // while the request is still pending.
    list->tableView->drag({0, 0});
    scrollToBottom(list->tableView);
    ASSERT_TRUE(waitForRows(list->tableView, 0, 13));
    ASSERT_EQ(requestsTo(purchasesPath).size(), 2u) << "one page for two scrolls while it loads";
    EXPECT_EQ(requestsTo(purchasesPath).back().query, "order=desc&lastId=340");
    EXPECT_FALSE(list->activityIndicator->isAnimating());
    // Index 12 is the first row after the original twelve: the new page is appended and does not
    // replace the list.
    EXPECT_EQ(labelText(movementCell(list->tableView, 12)->purchaserLabel), "Acquistato da Team 1");

    // That page had no cursor: the end of the list asks for nothing.
    list->tableView->drag({0, 0});
    scrollToBottom(list->tableView);
    settle();
    EXPECT_EQ(requestsTo(purchasesPath).size(), 2u);
    EXPECT_FALSE(list->activityIndicator->isAnimating());
}

// The rows differ on purpose. Row 0 is another team's on matchday 8, row 1 the user's own on
// matchday 8, and row 2 belongs to matchday 7. Only the first two can be cancelled.
TEST_F(MarketsTokenMovementsTest, AnAdministratorCancelsAPurchaseOfTheCurrentMatchdayAfterConfirming) {
    enter(0);
    answer(purchasesPath, page(R"({"tid":2,"mday":"8","pid":6},{"tid":1,"mday":"8","pid":5},{"tid":2,"mday":"7","pid":5})"));
    // The path ends in team, matchday and player, so 1/8/5 matches row 1 and no other row.
    answer("/ms/market/v1/token/action/purchase/A/m1/1/8/5", R"({"mkt":{"id":"m1","divis":"A"},"mday":8})");
    openMovements();
    auto list = movements();
    ASSERT_TRUE(waitForRows(list->tableView, 0, 3));
    EXPECT_FALSE(movementCell(list->tableView, 0)->deleteButton->isHidden()) << "any team's purchase";
    EXPECT_FALSE(movementCell(list->tableView, 1)->deleteButton->isHidden());
    EXPECT_TRUE(movementCell(list->tableView, 2)->deleteButton->isHidden()) << "another matchday's";

    // Cancelling the confirmation sends nothing.
    ASSERT_TRUE(movementCell(list->tableView, 0)->deleteButton->tap());
    settle();
    ASSERT_TRUE(popup());
    EXPECT_EQ(labelText(popup()->descriptionLabel), "Eliminare l'acquisto?");
    ASSERT_TRUE(driver().tap("Annulla"));
    settle();
    EXPECT_FALSE(popup());

    // A different row from the one cancelled above, so a target remembered from the first popup
    // would show up as a wrong path.
    ASSERT_TRUE(movementCell(list->tableView, 1)->deleteButton->tap());
    settle();
    ASSERT_TRUE(popup());
    ASSERT_TRUE(driver().tap("Conferma"));
    settle(); // the popup's dismissal, then its action
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    // The requests are filtered by method and not by path, so a DELETE sent by the dismissed popup
    // would be counted too, wherever it went.
    const auto sent = server.requests();
    std::vector<RecordedRequest> deletions;
    for (const auto& request : sent)
        if (request.method == "DELETE") deletions.push_back(request);
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions.front().path, "/ms/market/v1/token/action/purchase/A/m1/1/8/5")
        << "team, matchday and player of the tapped row";
    ASSERT_TRUE(waitForRequests(purchasesPath, 2)) << "the list reloads after the deletion";
}

// The server refuses with code T9. The toast shows the reason, and the list is still requested a
// second time, so the rows come from the server again after a refused deletion.
TEST_F(MarketsTokenMovementsTest, AFailedDeletionSaysWhyAndStillReloads) {
    enter(1);
    answer(purchasesPath, page(R"({"tid":2,"mday":"8","pid":6})"));
    answer("/ms/market/v1/token/action/purchase/A/m1/2/8/6", R"({"code":"T9","message":"no"})", 400);
    // The server's code is looked up under the "markets_error_" prefix. A code with an entry shows
    // that text; one without, such as X1 in a later test, gives the generic message with the code
    // at its end.
    fnd::LocalizationTable::main().addTexts({{"markets_error_T9", "Troppo tardi"}});
    openMovements();
    auto list = movements();
    ASSERT_TRUE(waitForRows(list->tableView, 0, 1));
    ASSERT_TRUE(movementCell(list->tableView, 0)->deleteButton->tap());
    settle();
    ASSERT_TRUE(driver().tap("Conferma"));
    settle(); // the popup's dismissal, then its action
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Troppo tardi"; }));
    ASSERT_TRUE(waitForRequests(purchasesPath, 2));
}

TEST_F(MarketsTokenMovementsTest, ATeamSearchOpensThatTeamsPurchasesPagedFromItsCursor) {
    enter(0);
    answer(purchasesPath, page(R"({"tid":1,"mday":"8","pid":5})"));
    std::string teamPage;
    for (int i = 0; i < 12; ++i) teamPage += std::string(i ? "," : "") + R"({"tid":2,"mday":"8","pid":6})";
    answer(teamTwoPath, page(teamPage, 340));
    openMovements();
    auto list = movements();
    ASSERT_TRUE(waitForRows(list->tableView, 0, 1));
    // Focusing the field is enough to replace the empty view with the search prompt, before
    // anything is typed.
    ASSERT_TRUE(list->searchBar->becomeFirstResponder());
    settle();
    EXPECT_TRUE(list->searchBar->showsCancelButton());
    EXPECT_EQ(emptyText(list->emptyView), "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti");
    EXPECT_EQ(emptyImage(list->emptyView), "markets_placeholder_search");
    // Two characters are below the minimum of three, so the prompt stays. The next "z" makes
    // "zzz", which does run a search and finds nothing.
    ASSERT_TRUE(list->searchBar->type("zz"));
    settle();
    EXPECT_EQ(emptyText(list->emptyView), "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti");
    ASSERT_TRUE(list->searchBar->type("z"));
    settle();
    EXPECT_EQ(emptyText(list->emptyView), "Nessun movimento disponibile") << "no team matches";
    EXPECT_EQ(list->tableView->numberOfRows(0), 1) << "the purchases stay listed";
    // Removes the three typed characters one by one, so the next word starts from an empty field.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(list->searchBar->deleteBackward());
    // Another division's team is not searched.
    ASSERT_TRUE(list->searchBar->type("Verdi"));
    settle();
    EXPECT_EQ(emptyText(list->emptyView), "Nessun movimento disponibile");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(list->searchBar->deleteBackward());
    // Upper case must still find "Rossi FC", so the match ignores case.
    ASSERT_TRUE(list->searchBar->type("ROSSI"));
    settle();
    ASSERT_EQ(list->tableView->numberOfSections(), 1);
    ASSERT_EQ(list->tableView->numberOfRows(0), 1);
    // While a search has results, the table shows teams in place of purchases, so row 0 is now of
    // another cell type.
    auto found = std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(list->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(found);
    EXPECT_EQ(labelText(found->teamNameLabel), "Rossi FC");
    EXPECT_TRUE(list->emptyView->isHidden());

    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    // The push comes only after the team's first page has been answered, so it has to be waited
    // for after the tap.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0);
        return teamList() != nullptr;
    }));
    EXPECT_EQ(requestsTo(teamTwoPath).front().query, "order=desc&lastId=");
    auto team = teamList();
    settle();
    EXPECT_EQ(labelText(team->tableViewHeader->teamNameLabel), "Rossi FC");
    ASSERT_TRUE(waitForRows(team->tableView, 0, 12)) << "the first page that the tab loaded";
    // The pushed list starts from the page already loaded and does not request it again, so there
    // is still one request.
    EXPECT_EQ(requestsTo(teamTwoPath).size(), 1u);
    auto row = movementCell(team->tableView, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(labelText(row->purchaserLabel), "Acquistato da Rossi FC");
    EXPECT_TRUE(row->deleteButton->isHidden()) << "an administrator deletes nothing here";
    EXPECT_TRUE(team->emptyView->isHidden());

    // The second page has no cursor. After it the list has 12 + 1 = 13 rows, and another scroll to
    // the bottom must send nothing.
    answer(teamTwoPath, page(R"({"tid":2,"mday":"7","pid":5})"));
    scrollToBottom(team->tableView);
    ASSERT_TRUE(waitForRows(team->tableView, 0, 13));
    EXPECT_EQ(requestsTo(teamTwoPath).back().query, "order=desc&lastId=340");
    team->tableView->drag({0, 0});
    scrollToBottom(team->tableView);
    settle();
    EXPECT_EQ(requestsTo(teamTwoPath).size(), 2u) << "the last page had no cursor";

    // The search is still active after coming back, so it is the cancel button that ends it and
    // clears the text.
    navigation->popViewController(false);
    settle();
    ASSERT_TRUE(list->searchBar->tapCancelButton());
    settle();
    EXPECT_FALSE(list->searchBar->showsCancelButton());
    EXPECT_EQ(list->searchBar->text(), "");
    // One row is also what the team search showed, so this count proves little by itself. The cell
    // type checked next tells the purchases from the search result.
    ASSERT_TRUE(waitForRows(list->tableView, 0, 1));
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTokenMovementCell>(list->tableView->cellForRow({0, 0})))
        << "cancelling the search brings the purchases back";
}

TEST_F(MarketsTokenMovementsTest, ATeamWithoutPurchasesAndAFailedTeamRequest) {
    enter(std::nullopt);
    answer(purchasesPath, page(""));
    answer(teamTwoPath, page(""));
    openMovements();
    auto list = movements();
    // Waits for a section with no rows, which means that the answer has been handled and the table
    // filled.
    ASSERT_TRUE(waitForRows(list->tableView, 0, 0));
    ASSERT_TRUE(list->searchBar->becomeFirstResponder());
    ASSERT_TRUE(list->searchBar->type("Rossi"));
    settle();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0);
        return teamList() != nullptr;
    }));
    auto team = teamList();
    settle();
    EXPECT_EQ(emptyText(team->emptyView), "Nessun movimento disponibile");
    EXPECT_EQ(emptyImage(team->emptyView), "markets_placeholder_cart");
    // An empty list cannot be scrolled to its end, so the signal for the next page is sent
    // directly.
    team->viewModel->loadNext.accept(rx::Void{});
    settle();
    EXPECT_EQ(requestsTo(teamTwoPath).size(), 1u) << "a first page without cursor asks for no more";

    navigation->popViewController(false);
    settle();
    // From here the team's request fails. The page is loaded before the push, so a failure shows a
    // toast and no new screen opens.
    answer(teamTwoPath, R"({"code":"X1"})", 500);
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Errore generico X1"; }));
    EXPECT_EQ(navigation->topViewController(), tabBar()) << "the screen stays";
}

// The repository alone, on the loopback markets host.
TEST_F(MarketsTokenMovementsTest, TheRepositoryPagesByCursorAndKeepsItAfterAFailedPage) {
    enter(std::nullopt);
    // The list services take the market before the division, and the delete service the other way
    // round. All of them are plain strings, so a swap would still compile.
    auto repository = std::make_shared<DefaultMarketsPlayTokenMovementsListNetworkRepository>(
        MarketsPlayTokenMovementsService("m1", "A"), MarketsPlayTokenMovementsService("m1", "A"),
        MarketsPlayTokenDeleteMovementService("A", "m1"));
    answer(purchasesPath, page(R"({"tid":2,"mday":"8","pid":6})", 340));
    auto firstPage = first(repository->loadFirstPage());
    ASSERT_TRUE(firstPage && firstPage->isSuccess());
    EXPECT_EQ(firstPage->value().size(), 1u);
    EXPECT_TRUE(repository->hasMore());
    EXPECT_FALSE(repository->isLoading());

    answer(purchasesPath, R"({"code":"E1"})", 500);
    // The next page yields the list itself and not a result, so a failure is visible only as an
    // unchanged list.
    auto failed = first(repository->loadNextPage());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->size(), 1u) << "the list as it was";
    EXPECT_EQ(repository->service().lastId, std::optional<std::int64_t>(340)) << "the cursor kept for a retry";
    EXPECT_FALSE(repository->isLoading());

    // The retry uses the cursor kept from the first page, 340. Had the failure cleared it, this
    // page could no longer be reached.
    answer(purchasesPath, page(R"({"tid":1,"mday":"7","pid":5})"));
    auto all = first(repository->loadNextPage());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);
    EXPECT_EQ(requestsTo(purchasesPath).back().query, "order=desc&lastId=340");
    EXPECT_FALSE(repository->hasMore());

    // A failed first page differs from a failed next page: it empties the list and leaves nothing
    // more to load.
    answer(purchasesPath, R"({"code":"E2"})", 500);
    auto reload = first(repository->loadFirstPage());
    ASSERT_TRUE(reload && reload->isFailure());
    EXPECT_TRUE(repository->items().empty());
    EXPECT_FALSE(repository->hasMore());

    // One team's first page leaves the paging state alone.
    answer("/ms/market/v1/token/purchases/A/m1/12", page("", 9));
    auto teamPage = first(repository->loadTeamMovements(12));
    ASSERT_TRUE(teamPage && teamPage->isSuccess());
    // The team's cursor goes to the caller inside the result. Had the repository stored it,
    // hasMore would now be true.
    EXPECT_EQ(teamPage->value().lstid, std::optional<std::int64_t>(9));
    EXPECT_FALSE(repository->hasMore());
}

} // namespace
} // namespace drovo::test
