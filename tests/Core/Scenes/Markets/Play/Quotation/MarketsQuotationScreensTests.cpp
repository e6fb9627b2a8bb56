// The quotation market's screens as a person uses them, on the list's stack
// with a loopback markets host: the four tabs on a phone and in the tablet
// container, the hub's counter, top players and information line, its
// reloads, the purchase tab's selection and the cart's purchase, the rules'
// per-team purchases row and the look-up of one team's purchases.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRoster.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesPopupController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsQuotationScreensTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Both passes run in one test, phone first, because useTablet is called on the second pass and
// nothing here switches back. Each pass checks the container and the four tabs, then pops to the
// root and checks that the hub is gone. The second pass therefore starts from the same emptied
// stack as the first.
TEST_F(MarketsQuotationScreens, APhonePushesTheFourTabsATabletTheContainerAndAPopReleasesTheModule) {
    enterLeague(std::nullopt);
    answerMarket(agentsPath, "[]");
    // The order false, true matters: with the tablet first, the phone pass would still run as a
    // tablet and its container check would fail.
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        open(quotation());
        // The cast is the test itself: it gives null for a top controller of another type, so the
        // flag is true just when the tabs sit inside the tablet container.
        const bool container =
            std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()) != nullptr;
        EXPECT_EQ(container, tablet);
        auto bar = tabs();
        ASSERT_TRUE(bar);
        // Each pair is a tab's title and its tag. The hub has tag 0 and the three other tabs share
        // tag 1, so a tag tells the hub from the rest but not those three from one another.
        const std::vector<std::pair<std::string, int>> expected{{"Hub", 0}, {"Acquista", 1}, {"Svincola", 1}, {"Movimenti", 1}};
        ASSERT_EQ(bar->viewControllers().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto& tab = bar->viewControllers()[i]->tabBarItem();
            EXPECT_EQ(tab.title.value_or(""), expected[i].first);
            EXPECT_EQ(tab.tag, expected[i].second);
            // Equal and opposite insets move the icon down by 6 points and leave its height as it
            // was. Changing one without the other would stretch or squash the image.
            EXPECT_EQ(tab.imageInsets.top, 6);
            EXPECT_EQ(tab.imageInsets.bottom, -6);
        }
        // A weak pointer watches the hub without keeping it alive. A strong one here would make
        // the expiry check below fail whatever the module does.
        std::weak_ptr<ui::ViewController> hub = quotationHub();
        ASSERT_FALSE(hub.expired());
        // The test's own pointer to the tab bar has to go before the pop, since the bar owns its
        // tabs and the hub is one of them. The settle after the pop lets pending interface work
        // drop whatever it still holds.
        bar.reset();
        navigation->popToRootViewController(false);
        settle();
        EXPECT_TRUE(hub.expired()) << "the module ends with its screens";
    }
}

// Four markets are opened in turn on the same list stack: running with a limit, running without
// one, paused on a phone and paused on a tablet. The tablet case comes last because useTablet is
// not undone within the test.
TEST_F(MarketsQuotationScreens, TheHubShowsRemainingPurchasesAndTopPlayersOnlyWhileRunning) {
    enterLeague(std::nullopt);
    storePlayer(9, "Rossi", "A", 30);
    auto running = quotation();
    running.remainingOpertions = MarketsPlayRemainingOperations::limited(3);
    // Each entry is a player id and a value. Player 9 is stored with quotation 30 but listed here
    // with 31, so the 31 expected below proves that the row shows the entry's value and not the
    // stored one. Player 8 is not stored and gives no row, hence one row from two entries.
    running.topPlayers = {{9, 31}, {8, 12}};
    open(running);
    auto states = hubCells<MarketsPlayGenericHubStateCell>();
    // The size is asserted, not just expected, because the lines after it index the first cell and
    // would read past an empty vector.
    ASSERT_EQ(states.size(), 1u);
    EXPECT_FALSE(states[0]->operationsContainer->isHidden());
    EXPECT_EQ(labelText(states[0]->operationLabel), "Acquisti rimanenti: 3");
    auto players = hubCells<MarketsPlayQuotationHubPlayerCell>();
    ASSERT_EQ(players.size(), 1u) << "a player the device does not hold is left out";
    EXPECT_EQ(labelText(players[0]->playerNameLabel), "Rossi");
    EXPECT_EQ(players[0]->playerValue->text().value_or(""), "31");
    EXPECT_TRUE(hubCells<MarketsPlayInfoHubCell>().empty());
    EXPECT_TRUE(marketRequests(itemPath).empty()) << "the first appearance shows the opened item";

    // This item keeps the fixture's remaining operations, with no limit set by the test. The state
    // cell is still there, but its counter container is hidden instead of showing a number.
    auto unlimited = quotation();
    open(unlimited);
    states = hubCells<MarketsPlayGenericHubStateCell>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states[0]->operationsContainer->isHidden());

    open(quotation(true));
    auto infos = hubCells<MarketsPlayInfoHubCell>();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(labelText(infos[0]->label), "Il mercato è in pausa");
    EXPECT_TRUE(hubCells<MarketsPlayQuotationHubPlayerCell>().empty());
    EXPECT_EQ(hubCells<MarketsPlaySponsorTopCell>().size(), 1u) << "a phone shows the sponsor header";

    useTablet();
    open(quotation(true));
    EXPECT_TRUE(hubCells<MarketsPlaySponsorTopCell>().empty()) << "no header on a tablet";
}

// The hub is left and shown again by switching tabs, which is what makes it appear a second and a
// third time. The first return gets a good answer and the second a failing one, so the label from
// the first is what the failure must leave in place.
TEST_F(MarketsQuotationScreens, EveryLaterAppearanceReloadsAndAFailedReloadChangesNothing) {
    enterLeague(std::nullopt);
    answerMarket(agentsPath, "[]");
    // The answer's "prchs" of 2 is what the counter shows after the reload. The opened item has no
    // such counter, so the text can only come from this answer.
    answerMarket(itemPath, R"({"mkt":{"id":"42","divis":"A","meDat":"209901011200"},"budg":55,"prchs":2})");
    open(quotation());
    auto bar = tabs();
    ASSERT_TRUE(bar);
    bar->setSelectedIndex(1);
    settle();
    bar->setSelectedIndex(0);
    // The cells are fetched anew on each try, since a reload may replace them and a cell kept from
    // before could show the old text for ever. The emptiness check guards the moment when the list
    // has no state cell.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        auto states = hubCells<MarketsPlayGenericHubStateCell>();
        return !states.empty() && labelText(states[0]->operationLabel) == "Acquisti rimanenti: 2";
    }));
    // One request after two appearances: opening the hub sent none and coming back sent one.
    EXPECT_EQ(marketRequests(itemPath).size(), 1u);

    answerMarket(itemPath, R"({"code":"5"})", 500);
    bar->setSelectedIndex(1);
    settle();
    bar->setSelectedIndex(0);
    // Waiting for the second request proves that the failing reload really went out. Without it
    // the unchanged label would also pass if no reload had been tried.
    ASSERT_TRUE(waitForRequests("/ms/market/" + itemPath, 2));
    settle();
    auto states = hubCells<MarketsPlayGenericHubStateCell>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(labelText(states[0]->operationLabel), "Acquisti rimanenti: 2") << "the failure wrote nothing";
}

// No answer is set for the agents path. The last check counts the requests the server got, so it
// fails on an attempt to load even if nothing on the screen changed.
TEST_F(MarketsQuotationScreens, APausedMarketShowsThePlaceholderHidesTheFilterBarAndLoadsNothing) {
    enterLeague(std::nullopt);
    open(quotation(true));
    tabs()->setSelectedIndex(1);
    settle();
    auto list = purchases();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->filterView->isHidden());
    EXPECT_FALSE(list->emptyView->isHidden());
    EXPECT_EQ(labelText(list->emptyView->label), "Mercato in pausa");
    EXPECT_TRUE(marketRequests(agentsPath).empty());
}

// The test follows one selection from the purchase list into the cart and out again. The list and
// the cart work on the same selection, so a purchase made in the cart empties the list's ticks as
// well, and the item answered by the server reaches the list's view model.
TEST_F(MarketsQuotationScreens, TheCartBuysTheSelectionOnceAndTheReturnedItemReachesTheModule) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    storePlayer(12, "Verdi", "D", 20);
    answerMarket(agentsPath, "[10, 12]");
    open(quotation());
    tabs()->setSelectedIndex(1);
    ASSERT_TRUE(waitForPurchaseRows(2));
    auto list = purchases();

    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    EXPECT_FALSE(cart()) << "an empty cart opens nothing";

    // The taps are spaced by settles so that each is handled before the next. The pair adds the
    // player and takes him out, and the third tap puts him back so that the cart ends with both
    // players.
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty()) << "a row tapped twice is out again";
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 2; }));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    auto shown = cart();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->tableView->numberOfRows(0), 2);
    EXPECT_TRUE(shown->purchaseButton->isEnabled());

    // The answer is set just before the tap. Its "budg" of 50 is the value expected in the
    // module's item further down, where the item held 100 before.
    answerMarket(purchasePath, R"({"mkt":{"id":"42","divis":"A","meDat":"209901011200"},"budg":50,"prchs":4})");
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseCartController.purchaseButton"));
    // This is checked straight after the tap, with no settle between. Pumping here could let the
    // answer arrive and end the purchase before the disabled state was seen.
    EXPECT_FALSE(shown->purchaseButton->isEnabled()) << "disabled while buying";
    // A second tap that reaches the model before the button greys out.
    shown->viewModel->purchaseButtonTapped.accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(purchasePath);
    ASSERT_EQ(sent.size(), 1u) << "a tap while buying is ignored";
    // Each cost is the player's stored quotation, 30 and 20, and the order is the one in which the
    // rows were ticked, which is also the order of the list.
    EXPECT_EQ(sent[0].body, R"([{"id":10,"cost":30},{"id":12,"cost":20}])");
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty());
    EXPECT_EQ(list->viewModel->itemRelay.value().remainingCredits, 50) << "the returned item is the module's";
    // The wait has to outlast the toast, because the cart closes after it and not when the answer
    // arrives.
    settle(4);
    EXPECT_FALSE(cart()) << "a phone's cart closes once its toast went";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay ends hidden";
}

// The refusal comes first and the removal second, on the same open cart. The failure must keep the
// player selected, or there would be no cell left whose button could remove him.
TEST_F(MarketsQuotationScreens, AFailedPurchaseKeepsTheSelectionAndRemovingTheLastEmptiesTheCart) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    answerMarket(agentsPath, "[10]");
    answerMarket(purchasePath, R"({"code":"C1","message":"no"})", 400);
    // The toast text is looked up under "markets_error_" followed by the answer's code, so code C1
    // gives this text. The answer's own "message", here "no", is not what is shown.
    fnd::LocalizationTable::main().addTexts({{"markets_error_C1", "Crediti insufficienti"}});
    open(quotation());
    tabs()->setSelectedIndex(1);
    ASSERT_TRUE(waitForPurchaseRows(1));
    auto list = purchases();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    auto shown = cart();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Crediti insufficienti"; }));
    EXPECT_EQ(list->viewModel->selectedPlayers.value().size(), 1u);
    EXPECT_EQ(list->viewModel->itemRelay.value().remainingCredits, 100);
    // The same wait after which a successful purchase has closed the cart on a phone, so a cart
    // that is still there stays open because of the error and not because too little time went by.
    settle(4);
    ASSERT_TRUE(cart()) << "an error leaves the cart open";

    // The layout makes sure the table has built its cell before the driver looks for the button
    // inside it.
    shown->tableView->layoutIfNeeded();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseCartCell.tappableButton"));
    settle();
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty());
    EXPECT_EQ(labelText(shown->emptyView->label), "Il carrello è vuoto");
    EXPECT_FALSE(shown->purchaseButton->isEnabled());
}

// This test asks the rules' use case directly, without a screen. A row for the purchases by team
// needs both an administrator and the fixed type, and the cases drop one condition at a time.
TEST_F(MarketsQuotationScreens, OnlyAnAdministratorOfFixedPurchasesSeesThePerTeamRowFirst) {
    struct Case {
        std::optional<std::int64_t> admin;
        MarketsCreateQuotationPurchasesType purchases;
        bool row;
        std::string count;
    };
    using P = MarketsCreateQuotationPurchasesType;
    // Administrator id 0 in the last case still gets the row, so what counts is that an id is
    // present and not its value. A fixed type without a number also keeps the row, and its count
    // reads "-".
    const std::vector<Case> cases{{1, P::fixed(5), true, "5"},
                                  {std::nullopt, P::fixed(5), false, "5"},
                                  {1, P::free(), false, "Liberi"},
                                  {0, P::fixed(std::nullopt), true, "-"}};
    for (const auto& c : cases) {
        enterLeague(c.admin);
        MarketsPlayQuotationRulesGetSectionsUseCase rules(std::make_shared<MarketsPlayQuotationRulesRepository>(),
                                                          std::make_shared<DefaultMarketsUserRepository>());
        auto value = quotation();
        value.purchasesType = c.purchases;
        const auto sections = rules.sections(value);
        ASSERT_EQ(sections.size(), 1u);
        const auto& rows = sections[0].items;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].kind == MarketsPlayRulesCellType::Kind::quotationPurchases, c.row);
        // The extra row pushes the others down by one. With it the count of purchases is at index
        // 1 + 3 = 4, and without it at index 3.
        const auto& purchasesRow = rows[(c.row ? 1 : 0) + 3];
        EXPECT_EQ(purchasesRow.basicModel.value, c.count);
    }
}

// Typing adds to what the bar holds, so "RO" followed by "S" searches for "ROS". That makes the
// two steps cover both sides of the limit: two characters give the hint and no rows, three give
// the matches.
TEST_F(MarketsQuotationScreens, TheLookUpSearchesTeamsAndOpensTheAnsweredPurchases) {
    fnd::LocalizationTable::main().addTexts({{"markets_play.rules.available_purchases.title", "Acquisti disponibili"}});
    storeTeam(12, "Rosmarino", "A", {"Gino"});
    storeTeam(13, "Alfa", "A", {"Rosà Bianca"});
    // Zeta's manager Piero contains "ro" but not "ros", so this team must stay out of the result.
    storeTeam(14, "Zeta", "A", {"Piero"});
    logIn(1, 1);
    answerMarket("v1/playerquotation/action/purchase/A/42/12", "3");
    auto screen = lookUp();
    ASSERT_TRUE(screen);

    ASSERT_TRUE(screen->searchBar->type("RO"));
    settle();
    EXPECT_EQ(labelText(screen->emptyView->label), "Almeno 3 caratteri");
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    ASSERT_TRUE(screen->searchBar->type("S"));
    settle();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2) << "Rosmarino by name, Alfa by its manager";
    EXPECT_TRUE(screen->emptyView->isHidden());
    // Alfa is listed before Rosmarino, so row 1 is team 12, the one whose number was set on the
    // server above. The request waited for next ends in that id.
    ASSERT_TRUE(screen->tableView->tapRow({0, 1}));
    ASSERT_TRUE(waitForRequests("/ms/market/v1/playerquotation/action/purchase/A/42/12", 1));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesPopupController>(
                   navigation->presentedViewController()) != nullptr;
    }));
    auto popup = std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesPopupController>(
        navigation->presentedViewController());
    EXPECT_EQ(labelText(popup->purchasesLabel), "3");
    EXPECT_EQ(labelText(popup->teamNameLabel), "Rosmarino");
    EXPECT_EQ(test::UIDriver(popup).text(std::string(popup->typeName) + ".purchasesCaptionLabel"), "Acquisti disponibili")
        << "the number reads with its caption";

    // The view model is made directly for team 99, which is not stored. The names fall back to "-"
    // and the logo to none, while the number passed in is shown all the same.
    const auto unknown = MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel::make(DefaultMarketsLeagueRepository(), 99, 4);
    EXPECT_EQ(unknown.teamName, "-");
    EXPECT_EQ(unknown.coachName, "-");
    EXPECT_FALSE(unknown.logoURL);
    EXPECT_EQ(unknown.purchases, "4");
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0) << "the overlay ends hidden";
    // The popup is dismissed before the stack is popped, so neither the popup nor the look-up is
    // left on the navigation controller when the test ends.
    navigation->dismiss(false);
    settle();
    navigation->popToRootViewController(false);
    settle();
}

// The roster is already full at 3 + 8 + 8 + 6 = 25 with a limit of 25, and three goalkeepers are
// the fixed number. A further goalkeeper makes four against three and disables the purchase. A
// striker makes 26 against 25 and costs 30 with 10 credits left, and the purchase stays enabled.
TEST_F(MarketsQuotationScreens, TooManyGoalkeepersDisableTheCartTooManyCreditsOnlyColourIt) {
    enterLeague(std::nullopt);
    auto value = quotation();
    value.remainingCredits = 10;
    value.rosterOptions.playersPerRole = {3, 8, 8, 6};
    value.rosterOptions.playersInRoster = 25;
    value.rosterOptions.goalkepersConstraint = MarketsPlayRosterConstraint::fixed(3);
    value.rosterOptions.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    open(value);
    // The test builds its own container so that it can hand the cart a ready selection, without
    // loading and ticking rows on the purchase tab.
    auto container = std::make_shared<MarketsPlayQuotationDIContainer>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<DefaultMarketsPlayQuotationRepository>(), nullptr, nullptr, sponsor, value);
    struct Case {
        std::vector<MarketsPlayerRole> roles;
        bool enabled;
    };
    for (const auto& c : std::vector<Case>{{{MarketsPlayerRole::Portiere}, false}, {{MarketsPlayerRole::Attaccante}, true}}) {
        MarketsPlayGenericFreeAgent agent;
        agent.id = 10;
        agent.playerName = "Bianchi";
        agent.currentQuotation = 30;
        agent.classicRoles = c.roles;
        rx::BehaviorRelay<MarketsPlayQuotationSelection> selection(MarketsPlayQuotationSelection{agent});
        auto screen = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCartController>(
            container->makePurchaseCartController(selection));
        ASSERT_TRUE(screen);
        navigation->pushViewController(screen, false);
        settle();
        EXPECT_EQ(screen->purchaseButton->isEnabled(), c.enabled) << (c.enabled ? "striker" : "goalkeeper");
        EXPECT_EQ(labelText(screen->summaryView->creditsLabel), "30/10") << "credits over: shown, not blocking";
        // Each case pops its cart again, so the next one is pushed on the same stack as the first.
        navigation->popViewController(false);
        settle();
    }
}

// No player is stored in this test, so the name can reach the screen only through the repository
// handed to the container.
TEST_F(MarketsQuotationScreens, TheRosterScreenLooksItsPlayersUpInTheMarketsPlayers) {
    enterLeague(std::nullopt);
    // The market's own players, none of them stored on the device.
    struct MarketPlayers : RealmMarketsPlayRepository {
        std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool) const override {
            // Other ids give no player, so the screen has to ask for the roster's own id, 10, to
            // show the name.
            if (id != 10) return std::nullopt;
            MarketsPlayGenericFreeAgent agent;
            agent.id = 10;
            agent.playerName = "Bianchi";
            agent.currentQuotation = 30;
            agent.classicRoles = {MarketsPlayerRole::Attaccante};
            return agent;
        }
    };
    auto value = quotation();
    open(value);
    auto container = std::make_shared<MarketsPlayQuotationDIContainer>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<DefaultMarketsPlayQuotationRepository>(), std::make_shared<MarketPlayers>(), nullptr, sponsor, value);
    // The coordinator gets the same navigation controller as the opened market, so the roster
    // screen it pushes becomes that stack's top controller.
    auto coordinator = std::make_shared<MarketsPlayQuotationCoordinator>(navigation, container);
    MarketsPlayRosterInfo roster(std::nullopt);
    roster.playersInRoster = {{10, 0, 0}};
    coordinator->trigger(MarketsPlayQuotationRoute::myRoster(roster, std::nullopt));
    settle();
    auto screen = std::dynamic_pointer_cast<MarketsPlayMyRosterController>(navigation->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.2);
        // The table pointer is weak and is locked on each try. The layout builds the cells,
        // without which the text search would find no label to read.
        if (auto table = screen->tableView.lock()) table->layoutIfNeeded();
        return UIDriver(screen->view()).findByText("Bianchi") != nullptr;
    })) << "the market's player, not a stored one";
    navigation->popToRootViewController(false);
    settle();
}

TEST_F(MarketsQuotationScreens, TheMovementsTabAsksThePurchasesListFromItsFirstPage) {
    enterLeague(std::nullopt);
    // The closed purchases and the releases each have an answer with an empty list, while the
    // check below concerns the purchases alone.
    answerMarket("v1/playerquotation/purchases/closed/A/42", R"({"oprs":[]})");
    answerMarket("v1/playerquotation/purchases/freeagency/A/42", R"({"oprs":[]})");
    open(quotation());
    tabs()->setSelectedIndex(3);
    ASSERT_TRUE(waitForRequests("/ms/market/v1/playerquotation/purchases/closed/A/42", 1));
    // The parameter is sent with no value, which asks for the first page because no earlier entry
    // is named. Index 0 exists, since the wait above has already seen a request.
    EXPECT_EQ(marketRequests("v1/playerquotation/purchases/closed/A/42")[0].query, "lastId=");
}

} // namespace
} // namespace drovo::test
