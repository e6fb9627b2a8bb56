// A hidden-releases market opened from the markets list as a person uses it:
// the three tabs by market state and division, leaving releases the module,
// and the pending releases' tab with its rows, empty and error states, the
// delete buttons by state and the withdrawal after a confirmation.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Ends in the division and id that market() gives its item, so an answer set on this path reaches
// that market's pending list.
constexpr const char* openPath = "/ms/market/v1/hiddenrelease/releases/open/A/m1";

// Tests first enter a league, then set the server's answers, then call open(), and only then ask
// for a tab. The answers come first because a screen may send its request as soon as it is shown,
// and a route set later would miss it.
class MarketsHiddenReleasesModuleTest : public MarketsPlayScreenTest {
protected:
    // Players 10 and 20 are the two stored here, so the tests can use another id, such as 99, for
    // a release whose player cannot be found. The "general.error" text is the prefix of the
    // failure messages expected later, as in "Errore generico E7".
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        fnd::LocalizationTable::main().addTexts({{"general.error", "Errore generico"}});
        storePlayer(10, "Rossi", "D", 12);
        storePlayer(20, "Bianchi", "P", 8);
    }
    // The end is an offset in seconds: the default 7 * 86400 = 604800 puts it a week ahead, while
    // -60 puts it a minute in the past, which the tests use for a closed market. Id and division
    // are fixed because the server paths in the tests repeat them.
    static MarketsPlayHiddenReleasesItem market(bool paused = false, double endsIn = 7 * 86400) {
        return item<MarketsPlayHiddenReleasesItem>("m1", "A", MarketsType::hiddenReleases, paused, endsIn);
    }
    void open(const MarketsPlayHiddenReleasesItem& value) {
        // A market still shown is left first, so its coordinator goes with its screens.
        if (navigation) {
            // Popped without animation and then settled, so the old screens are gone before
            // openStack() sets up the next navigation.
            navigation->popToRootViewController(false);
            settle();
        }
        openStack();
        play(MarketsPlayRoute::make(MarketsType::hiddenReleases, value));
    }
    // With no tab bar the list is empty, so a comparison with the expected titles fails instead of
    // dereferencing null. An item without a title still gives "", which keeps the later titles at
    // their own index.
    std::vector<std::string> tabTitles() const {
        std::vector<std::string> out;
        auto tabs = tabBar();
        if (!tabs) return out;
        for (const auto& controller : tabs->viewControllers()) out.push_back(controller->tabBarItem().title.value_or(""));
        return out;
    }
    // Selects the third tab and returns its controller only if it is the pending releases' one. A
    // paused or closed market has the executed list there, so the cast gives null and callers
    // assert the result first. The returned pointer also keeps the screen alive until it is reset.
    std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsController> pending() {
        auto tabs = tabBar();
        if (!tabs) return nullptr;
        tabs->setSelectedIndex(2);
        settle();
        return std::dynamic_pointer_cast<MarketsPlayHiddenReleasesOpenMovementsController>(tabs->selectedViewController());
    }
    // Null when the cell is of another type, and the callers use the result directly, so they wait
    // for the row count before asking for a row.
    static std::shared_ptr<MarketsPlayMovementCell> row(
        const std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsController>& screen, int index) {
        return std::dynamic_pointer_cast<MarketsPlayMovementCell>(screen->tableView->cellForRow({0, index}));
    }
    // Each pass settles briefly before counting, so answers and table updates can arrive. A count
    // of 0 already holds for a table that has loaded nothing, so waiting for 0 proves a reload
    // only if rows were shown before.
    bool waitForRows(const std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsController>& screen, int count) {
        return pumpUntil([&] {
            settle(0.1);
            return screen->tableView->numberOfRows(0) == count;
        });
    }
    // A hidden view reads as "" whatever its label still holds. Waiting for a text that is not
    // empty therefore waits for the view to be visible and filled.
    static std::string emptyText(const std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsController>& screen) {
        return screen->emptyView->isHidden() ? "" : labelText(screen->emptyView->label);
    }
    // Calling it again replaces the answer for later requests, which is how a test changes what
    // the next refresh receives. The screen itself does not change until something asks again.
    void answerOpen(const std::string& body, int status = 200) {
        server.route(openPath, Route(status, {}, body, "application/json"));
    }
};

TEST_F(MarketsHiddenReleasesModuleTest, TheThirdTabFollowsTheMarketAndTheDivisionChosenOnce) {
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[]})");
    open(market());
    // A running market of this division has the pending list as third tab; the titles that follow
    // differ from these only in the last one.
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Hub", "Svincola", "In svincolo"}));
    ASSERT_TRUE(std::dynamic_pointer_cast<MarketsPlayReleasePlayersController>(tabBar()->viewControllers()[1]));
    // Tags do not follow the positions: the hub at index 0 has tag 0, but the third tab at index 2
    // has tag 1.
    EXPECT_EQ(tabBar()->viewControllers()[0]->tabBarItem().tag, 0);
    EXPECT_EQ(tabBar()->viewControllers()[2]->tabBarItem().tag, 1);

    // Paused with its end still ahead, and not paused with its end 60 seconds ago: either
    // condition alone is enough to swap the pending list for the executed one.
    for (const auto& stopped : {market(true), market(false, -60)}) {
        open(stopped);
        EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Hub", "Svincola", "Svincolati"}));
    }
    // This market is running, as in the first case, so the different third tab comes from the
    // division and the login and not from the market's state.
    logIn(1, 1);
    auto other = market();
    other.division = "B";
    open(other);
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Hub", "Svincola", "Svincolati"})) << "an administrator of A";
}

TEST_F(MarketsHiddenReleasesModuleTest, PoppingTheMarketReleasesItsCoordinator) {
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[]})");
    open(market());
    // Held weakly, since a shared pointer kept here would itself stop the tab controller from
    // being released.
    std::weak_ptr<ui::ViewController> weakTabs = tabBar();
    // The tab is selected first so that its screen and model have really been in use. Releasing a
    // tab that was never shown would not exercise the bindings made when it appears.
    auto screen = pending();
    ASSERT_TRUE(screen);
    std::weak_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> weakModel = screen->viewModel;
    // The local pointer owns the screen, and the screen holds its model, so without this reset the
    // model would outlive the pop and the last check would fail.
    screen.reset();
    navigation->popToRootViewController(false);
    settle();
    EXPECT_TRUE(weakTabs.expired());
    EXPECT_TRUE(weakModel.expired()) << "the model, its coordinator and the container go with the screens";
}

TEST_F(MarketsHiddenReleasesModuleTest, PendingReleasesListTheirCreditsAndEmptyOrFailedPages) {
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[]})");
    // Kept in a variable because the date label is compared with this item's own end date; a
    // second call to market() could give a slightly later one.
    const auto opened = market();
    open(opened);
    auto screen = pending();
    ASSERT_TRUE(screen);
    // The page arrives asynchronously, so the test waits for the text to appear before reading it.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !emptyText(screen).empty();
    }));
    EXPECT_EQ(emptyText(screen), "Nessuno svincolo da visualizzare");
    EXPECT_EQ(screen->screenName(), "mkt_hfa_mov_freeagency");
    EXPECT_EQ(labelText(screen->endDateLabel), dateString(opened.endDate, "dd/MM - HH:mm", fnd::TimeZone::current()));

    // An error body without a code reads "0"; a failure without an error body has none.
    struct Case {
        int status;
        std::string body;
        std::string text;
    };
    // Each case expects a text different from the one shown before it, so the wait can end only on
    // the new answer and not on what the previous case left. The third has status 200 and still
    // counts as a failure, because its body cannot be parsed.
    for (const auto& c : std::vector<Case>{{500, R"({"code":"E7"})", "Errore generico E7"},
                                           {500, "{}", "Errore generico 0"},
                                           {200, "not json", "Errore generico -"}}) {
        answerOpen(c.body, c.status);
        // Starts the new request; changing the route alone leaves the old text on the screen.
        screen->viewModel->refreshData.accept(rx::Void{});
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return emptyText(screen) == c.text;
        })) << c.text;
    }

    // Four releases make two rows: r1 and r2 name the stored players 10 and 20, r3 names 99, who
    // is not stored, and r4 has no player id.
    answerOpen(R"({"oprs":[{"id":"r1","pid":10,"tid":1,"cost":12,"eDate":"20240131235959"},
                           {"id":"r2","pid":20,"tid":1,"cost":3,"del":true},{"id":"r3","pid":99,"cost":1},{"id":"r4","cost":1}]})");
    screen->viewModel->refreshData.accept(rx::Void{});
    ASSERT_TRUE(waitForRows(screen, 2)) << "unstored and unnamed players left out";
    auto live = row(screen, 0);
    EXPECT_EQ(labelText(live->playerNameLabel), "Rossi");
    // The cost is shown with a plus sign, as credits the team gets back: cost 12 reads "+12".
    EXPECT_EQ(labelText(live->winningBidLabel), "+12");
    EXPECT_FALSE(live->deleteButton->isHidden());
    // A release marked "del" stays in the list as a row. The notice takes the place of the team's
    // name, and its cost of 3 and the delete button are hidden.
    auto cancelled = row(screen, 1);
    EXPECT_EQ(labelText(cancelled->winningTeamNameLabel), "Annullata dall'admin");
    EXPECT_FALSE(cancelled->winningTeamNameLabel->isHidden());
    EXPECT_TRUE(cancelled->winningBidLabel->isHidden());
    EXPECT_TRUE(cancelled->creditsIcon->isHidden());
    EXPECT_TRUE(cancelled->deleteButton->isHidden());
}

TEST_F(MarketsHiddenReleasesModuleTest, ExecutedReleasesAreTheSharedListAndATeamOpensItsOwn) {
    const char* closedPath = "/ms/market/v1/hiddenrelease/releases/closed/A/m1";
    const char* teamPath = "/ms/market/v1/hiddenrelease/releases/closed/team/A/m1/1";
    // One body answers the market's list, the team's and the player's. Its "lstid" is the id of
    // its only release, x1, and comes back as the lastId of the request for the following page.
    const char* executed = R"({"oprs":[{"id":"x1","pid":10,"tid":1,"cost":12,"eDate":"20240131235959"}],"lstid":"x1"})";
    enterLeague(std::nullopt);
    server.route(closedPath, Route(200, {}, executed, "application/json"));
    server.route(teamPath, Route(200, {}, executed, "application/json"));
    open(market(true));
    auto tabs = tabBar();
    ASSERT_TRUE(tabs);
    tabs->setSelectedIndex(2);
    settle();
    auto list = std::dynamic_pointer_cast<MarketsPlayMovementsListController>(tabs->selectedViewController());
    ASSERT_TRUE(list) << "a paused market lists the executed releases";
    // The controller gives its table weakly, so it is locked once and held for the rest of the
    // test.
    auto table = list->tableView.lock();
    ASSERT_TRUE(table);
    // The section count is checked first, so the rows of section 0 are never asked of a table that
    // has no sections yet.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return table->numberOfSections() == 1 && table->numberOfRows(0) == 1;
    }));
    ASSERT_FALSE(requestsTo(closedPath).empty());
    // An empty lastId asks for the first page.
    EXPECT_EQ(requestsTo(closedPath).back().query, "lastId=");
    // Cells are created during layout, so without this the row may not exist yet when it is asked
    // for.
    table->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<MarketsPlayMovementCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(labelText(row->playerNameLabel), "Rossi");
    EXPECT_TRUE(requestsTo(openPath).empty()) << "the pending list is not built";

    // A team found by the search opens its executed releases on the page it was answered.
    auto bar = list->searchBar.lock();
    ASSERT_TRUE(bar && bar->type("team"));
    // The executed release already fills row 0, so the row count alone would not show that the
    // search has finished. The type of the cell tells a team found from a release.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        table->layoutIfNeeded();
        return table->numberOfSections() > 0 && table->numberOfRows(0) > 0 &&
               std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(table->cellForRow({0, 0})) != nullptr;
    }));
    ASSERT_TRUE(table->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return std::dynamic_pointer_cast<MarketsPlayMovementDetailController>(navigation->topViewController()) != nullptr;
    })) << "pushed on a phone";
    // Exactly one request, although the page carries the cursor x1: up to this point nothing has
    // asked for the team's releases twice.
    const auto asked = requestsTo(teamPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "lastId=");

    // Back on the list, a player found by the search opens his.
    const char* playerPath = "/ms/market/v1/hiddenrelease/releases/closed/player/A/m1/10";
    server.route(playerPath, Route(200, {}, executed, "application/json"));
    // The detail must leave the top of the stack before the second search. Otherwise the later
    // wait for a detail controller would be met at once by the team's.
    navigation->popViewController(false);
    settle();
    ASSERT_TRUE(bar->clear());
    // Part of a surname is enough: "ross" finds Rossi, player 10, whose id ends the path routed
    // above.
    ASSERT_TRUE(bar->type("ross"));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        table->layoutIfNeeded();
        return table->numberOfSections() > 0 && table->numberOfRows(0) > 0 &&
               std::dynamic_pointer_cast<MarketsPlayPlayersSearchCell>(table->cellForRow({0, 0})) != nullptr;
    }));
    ASSERT_TRUE(table->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return std::dynamic_pointer_cast<MarketsPlayMovementDetailController>(navigation->topViewController()) != nullptr;
    }));
    // His list from its start; once its last row shows, the page's cursor asks for the next.
    const auto his = requestsTo(playerPath);
    ASSERT_FALSE(his.empty());
    EXPECT_EQ(his.front().query, "lastId=");
    // The number of following pages is left open, since it depends on when the last row is shown.
    // The server gives the same page each time, so the cursor of every later request has to be x1.
    for (std::size_t i = 1; i < his.size(); ++i) EXPECT_EQ(his[i].query, "lastId=x1");
}

TEST_F(MarketsHiddenReleasesModuleTest, TheHubListsTheReleasedPlayersAndReloadsOnEveryLaterAppearance) {
    const char* itemPath = "/ms/market/v1/hiddenrelease/action/A/m1";
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[]})");
    auto opened = market();
    opened.name = "Svincoli segreti";
    opened.color = "#34495e";
    opened.activeOperations = 3;
    opened.remainingOpertions = MarketsPlayRemainingOperations::limited(2);
    // Pairs of player id and credits, deliberately out of order and with the unstored 99 in the
    // middle. The hub must sort them and drop one: 20 as "Bianchi +3", a "P", comes before 10 as
    // "Rossi +5", a "D".
    opened.releasedPlayers = {{10, 5}, {99, 1}, {20, 3}};
    open(opened);
    auto hub = std::dynamic_pointer_cast<MarketsPlayHiddenReleasesHubController>(tabBar()->viewControllers()[0]);
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->screenName(), "mkt_hfa_hub");
    auto collection = hub->collectionView;
    // Run before cells or sections are read, so that pending updates are applied and the cells
    // exist.
    auto layout = [&] {
        settle(0.1);
        collection->layoutIfNeeded();
    };
    // Cells of another type are skipped, so a section that shows only a notice gives an empty
    // list.
    auto texts = [&](int section) {
        layout();
        std::vector<std::string> out;
        for (int i = 0; i < collection->numberOfItems(section); ++i)
            if (auto cell =
                    std::dynamic_pointer_cast<MarketsPlayHiddenReleasesHubPlayerCell>(collection->cellForItem({section, i})))
                out.push_back(labelText(cell->playerNameLabel) + " " + labelText(cell->playerValue));
        return out;
    };
    layout();
    ASSERT_EQ(collection->numberOfSections(), 3) << "sponsor header, state card, released players";
    auto card = std::dynamic_pointer_cast<MarketsPlayHiddenReleasesHubCell>(collection->cellForItem({1, 0}));
    ASSERT_TRUE(card);
    EXPECT_EQ(labelText(card->marketNameLabel), "Svincoli segreti");
    // The item's "#34495e" split into its three bytes, each scaled to the range 0 to 1.
    EXPECT_EQ(card->marketIconContainer->backgroundColor(), ui::Color(0x34 / 255.0, 0x49 / 255.0, 0x5e / 255.0))
        << "the white glyph on the market's colour";
    EXPECT_FALSE(card->infoContainer->isHidden());
    EXPECT_EQ(labelText(card->activeOperationsLabel), "3");
    EXPECT_FALSE(card->remainingOperationsContainer->isHidden());
    EXPECT_EQ(labelText(card->remainingOperationsLabel), "2");
    EXPECT_EQ(labelText(card->closeDateLabel), dateString(opened.endDate, "dd/MM - HH:mm", fnd::TimeZone::current()));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"Bianchi +3", "Rossi +5"})) << "role order, the unknown player left out";
    auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
        collection->supplementaryView(MarketsPlayHubGenericHeader::typeName, {2, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(labelText(header->label), "Svincoli effettuati");
    // Checked before any tab change, because leaving the hub and coming back is what makes it load
    // the item.
    EXPECT_TRUE(requestsTo(itemPath).empty()) << "the first appearance shows the item it was opened with";

    // Back on the hub: one reload, whose paused market replaces the players with its reason.
    server.route(itemPath,
                 Route(200, {}, R"({"mkt":{"id":"m1","divis":"A","meDat":"209912312359","mLabl":{"title":"Svincoli segreti"},
        "brks":{"brk":true,"abrkDp":false,"brkDp":false,"lbrk":false}},"rmops":0})",
                       "application/json"));
    // Selecting another tab and returning gives the hub its second appearance. Settling in between
    // lets the first change finish, so the hub really disappears before it is shown again.
    tabBar()->setSelectedIndex(1);
    settle();
    tabBar()->setSelectedIndex(0);
    // The section count is 3 before and after the reload, since the notice takes the place of the
    // players. The type of the cell in section 2 is what shows that the new item has arrived.
    ASSERT_TRUE(pumpUntil([&] {
        layout();
        return collection->numberOfSections() == 3 &&
               std::dynamic_pointer_cast<MarketsPlayInfoHubCell>(collection->cellForItem({2, 0})) != nullptr;
    }));
    EXPECT_EQ(requestsTo(itemPath).size(), 1u);
    auto info = std::dynamic_pointer_cast<MarketsPlayInfoHubCell>(collection->cellForItem({2, 0}));
    EXPECT_EQ(labelText(info->label), "Il mercato è in pausa");
    // Fetched again because the reload may have given the card another cell, and the earlier
    // pointer could then show the old state.
    card = std::dynamic_pointer_cast<MarketsPlayHiddenReleasesHubCell>(collection->cellForItem({1, 0}));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->infoContainer->isHidden());

    // A failed reload keeps what the hub shows.
    server.route(itemPath, Route(500, {}, "{}", "application/json"));
    tabBar()->setSelectedIndex(1);
    settle();
    tabBar()->setSelectedIndex(0);
    // A failed reload changes nothing visible, so the request count is the only sign to wait for.
    // It must reach 2: the earlier successful reload and this one.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestsTo(itemPath).size() == 2;
    }));
    layout();
    info = std::dynamic_pointer_cast<MarketsPlayInfoHubCell>(collection->cellForItem({2, 0}));
    ASSERT_TRUE(info);
    EXPECT_EQ(labelText(info->label), "Il mercato è in pausa");
}

TEST_F(MarketsHiddenReleasesModuleTest, TheHubSaysWhenNoReleaseIsKnownAndAnotherDivisionGetsItsReason) {
    enterLeague(1);
    auto item = market();
    // The one released player is not stored, so the list ends up empty although the item has an
    // entry, and the notice must appear.
    item.releasedPlayers = {{99, 4}};
    MarketsPlayHiddenReleasesHubUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                  std::make_shared<RealmMarketsPlayRepository>()};
    // Collects the texts of the notice cells from all sections in order and skips the other kinds,
    // so the result also proves that no second notice is present.
    auto texts = [](const std::vector<MarketsPlayHiddenReleasesHubSection>& sections) {
        std::vector<std::string> out;
        for (const auto& section : sections)
            for (const auto& cell : section.items)
                if (cell.info) out.push_back(cell.info->labelText);
        return out;
    };
    // The kind's own state card, the first section's row.
    auto card = [](const std::vector<MarketsPlayHiddenReleasesHubSection>& sections) {
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a lambda
        // that returns one. With a wrong index or another row type, at() and std::get throw, which
        // fails the test instead of reading a wrong object.
        EXPECT_EQ(sections.at(0).items.at(0).kind, MarketsPlayHubCellType::Kind::kindState);
        return std::get<std::shared_ptr<const MarketsPlayHiddenReleasesHubCellViewModel>>(sections.at(0).items.at(0).kindRow);
    };
    MarketsPlayHubSectionsContext context{nullptr, std::make_shared<DefaultMarketsUserRepository>(), nullptr, {}};
    // The sections are built directly, without a screen. With no sponsor header the state card is
    // section 0 and the players section 1, one lower than in the hub shown on a phone.
    const auto running = marketsPlayHiddenReleasesHubSections(item, context, useCases, false);
    ASSERT_EQ(running.size(), 2u) << "no sponsor header off a phone";
    EXPECT_EQ(running[1].model, MarketsPlayHiddenReleasesHubSectionType::players);
    EXPECT_EQ(texts(running), (std::vector<std::string>{"Nessuno svincolo effettuato"})) << "player 99 is not stored";
    EXPECT_TRUE(card(running)->isRemainingOperationContainerHidden) << "unlimited";

    // Only the division changes, so the new notice and the hidden figures on the card come from it
    // alone.
    item.division = "B";
    const auto other = marketsPlayHiddenReleasesHubSections(item, context, useCases, false);
    EXPECT_EQ(texts(other), (std::vector<std::string>{"Non puoi partecipare al mercato di un'altra divisione"}));
    // back() on an empty vector is undefined, so this has to stop the test before the last section
    // is read.
    ASSERT_FALSE(other.empty());
    EXPECT_TRUE(card(other)->isInfoContainerHidden);
    EXPECT_EQ(other.back().model, MarketsPlayHiddenReleasesHubSectionType::info) << "no released players";
}

TEST_F(MarketsHiddenReleasesModuleTest, DeleteButtonsFollowTheStateOfTheLastItem) {
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[{"id":"r1","pid":10,"cost":12}]})");
    // Takes the place of the hub's current item, so the test can change the market's state while
    // the same model stays alive.
    rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay(market());
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(
        std::make_shared<MarketsPlayHiddenReleasesMovementsService>("m1", "A", MarketsPlayMovementsListType::releasedPlayers));
    MarketsPlayHiddenReleasesOpenMovementsViewModel model(
        relay.asObservable(), repository,
        {std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<RealmMarketsPlayRepository>(), {}}, false);
    // Every list the model emits is kept, so a new one can be recognised by the growing size even
    // when its rows equal the previous ones.
    std::vector<MarketsPlayHiddenReleasesOpenMovementsViewModel::Rows> seen;
    auto subscription = model.dataSource().drive(
        [&](const MarketsPlayHiddenReleasesOpenMovementsViewModel::Rows& rows) { seen.push_back(rows); });
    // The middle case sets the button apart from the tabs: a paused market loses its pending tab,
    // yet a row built for it keeps its delete button.
    for (const auto& [value, hidden] : std::vector<std::pair<MarketsPlayHiddenReleasesItem, bool>>{
             {market(), false}, {market(true), false}, {market(false, -60), true}}) {
        relay.accept(value);
        // Read after the new item is accepted and before the refresh, so lists emitted during
        // accept() do not count as the answer to the refresh.
        const auto before = seen.size();
        model.refreshData.accept(rx::Void{});
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return seen.size() > before;
        }));
        ASSERT_EQ(seen.back().size(), 1u);
        EXPECT_EQ(seen.back()[0].isDeleteButtonHidden, hidden) << "paused keeps the button, closed removes it";
        EXPECT_EQ(seen.back()[0].winningBidValue, "+12");
    }
    // The callback writes to the local vector by reference, so it is detached before the
    // function's locals are destroyed.
    subscription.dispose();
}

TEST_F(MarketsHiddenReleasesModuleTest, AWithdrawalAsksFirstThenReloadsOrKeepsTheRow) {
    enterLeague(std::nullopt);
    answerOpen(R"({"oprs":[{"id":"r9","pid":10,"cost":12}]})");
    open(market());
    auto screen = pending();
    ASSERT_TRUE(screen && waitForRows(screen, 1));
    // The count so far is the baseline, so the later checks measure only what a withdrawal adds,
    // however many requests opening the tab took.
    const auto firstPages = requestsTo(openPath).size();

    // Status 200 with the body "false" is a request that succeeded but was refused, so the status
    // alone must not be taken as a withdrawal.
    server.route("/ms/market/v1/hiddenrelease/action/release/A/m1/r9", Route(200, {}, "false", "application/json"));
    ASSERT_TRUE(driver().tap("MarketsPlayMovementCell.deleteButton"));
    settle(); // the popup's presentation ends before it is answered
    auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(labelText(popup->descriptionLabel), "Sei sicuro di voler eliminare questo svincolo?");
    // The left button is the one that confirms; the request for the withdrawal follows from it.
    popup->leftButtonTapped();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(toastText(), "Errore generico") << "false: the server kept it";
    EXPECT_EQ(requestsTo(openPath).size(), firstPages) << "no reload";
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
    // Leaves the first toast time to go before the second withdrawal shows its own.
    settle(5);

    // Both answers are changed before the tap, because a successful withdrawal reloads the list by
    // itself and would otherwise receive the old page with r9 still in it.
    server.route("/ms/market/v1/hiddenrelease/action/release/A/m1/r9", Route(200, {}, "true", "application/json"));
    answerOpen(R"({"oprs":[]})");
    ASSERT_TRUE(driver().tap("MarketsPlayMovementCell.deleteButton"));
    settle();
    popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    popup->leftButtonTapped();
    // One request more than the baseline: the refused attempt added none and the successful one
    // reloads once.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestsTo(openPath).size() == firstPages + 1;
    }));
    EXPECT_EQ(requestsTo(openPath).back().query, "lastId=") << "page one again";
    // The table held one row until now, so reaching 0 shows that the reloaded page was applied.
    ASSERT_TRUE(waitForRows(screen, 0));
    EXPECT_EQ(toastText(), "Operazione riuscita");
    const auto deletes = requestsTo("/ms/market/v1/hiddenrelease/action/release/A/m1/r9");
    // One request for each confirmed popup, the refused one included.
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[1].method, "DELETE");
}

TEST_F(MarketsHiddenReleasesModuleTest, RulesListTheWindowTheMaximumReleasesAndTheRecoveries) {
    // Texts whose exact wording is checked are added here. The start date's title is not among
    // them, so it is compared through the same lookup instead of with a literal.
    fnd::LocalizationTable::main().addTexts({
        {"markets_play.rules.max_releases_number.title", "Svincoli massimi"},
        {"markets_play.rules.max_releases_number.description", "Per squadra"},
        {"markets_play.rules.free.value", "Liberi"},
        {"markets_wizard.release_recovery.quotationPercentage_short_description", "Quotazione"},
        {"markets_wizard.release_recovery.zero_short_description", "Nessuno"},
        {"markets_wizard.market_unavailable_release_recovery_sub_description", "Non disponibili"},
    });
    MarketsPlayHiddenReleasesRulesGetSectionsUseCase useCase(std::make_shared<MarketsPlayHiddenReleasesRulesRepository>());
    auto value = market();
    value.numberOfReleases = MarketsCreateHiddenReleasesLimitType::free();
    // The kind chooses the text and the number is added as a percentage: 50 gives "Quotazione 50%"
    // in row 3.
    value.releasedPlayersRecoveryValue = {MarketsReleasedPlayersRecoveryValue::Kind::quotationPercentage, 50};
    auto sections = useCase.sections(value);
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].items.size(), 5u);
    EXPECT_EQ(sections[0].items[0].basicModel.title, localizedString("markets_play.rules.start_date.title"));
    EXPECT_EQ(sections[0].items[2].basicModel.title, "Svincoli massimi");
    EXPECT_EQ(sections[0].items[2].basicModel.value, "Liberi");
    // Without a limit the description is hidden, although its text "Per squadra" is in the table;
    // it appears once there is a number to explain.
    EXPECT_TRUE(sections[0].items[2].basicModel.isDescriptionHidden);
    EXPECT_EQ(sections[0].items[3].basicModel.value, "Quotazione 50%");
    // The test never sets this recovery, so row 4 shows the item's default, independent of the 50%
    // chosen for the row above.
    EXPECT_EQ(sections[0].items[4].basicModel.value, "Nessuno");
    EXPECT_FALSE(sections[0].items[4].basicModel.isDescriptionHidden);
    EXPECT_EQ(sections[0].items[4].basicModel.description, std::optional<std::string>("Non disponibili"));

    value.numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(3);
    sections = useCase.sections(value);
    EXPECT_EQ(sections[0].items[2].basicModel.value, "3");
    EXPECT_FALSE(sections[0].items[2].basicModel.isDescriptionHidden);
    EXPECT_EQ(sections[0].items[2].basicModel.description, std::optional<std::string>("Per squadra"));
    // A fixed limit with no number is not the same as no limit: it reads "-", not "Liberi".
    value.numberOfReleases = MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt);
    EXPECT_EQ(useCase.sections(value)[0].items[2].basicModel.value, "-");
}

} // namespace
} // namespace drovo::test
