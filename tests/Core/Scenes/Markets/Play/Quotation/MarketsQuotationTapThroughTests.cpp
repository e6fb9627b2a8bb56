// The quotation market tapped through as a person uses it, on the list's
// stack with a loopback markets host: the shared picker releasing the ticked
// players at their release values through the module's popup, the cart's
// limits in its strip, the cart in its own modal stack on a tablet, an
// offline purchase, the teams' look-up emptied by its Cancel, and the
// per-team purchases opened inside the rules' modal stack (nowhere without one).
#include <gtest/gtest.h>

#include <set>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationAvailablePurchases.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesPopupController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsQuotationScreensTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo::test {
namespace {

// This fixture adds to the screens' one what the longer walks need: the texts for two error codes,
// the release tab with its rows as plain strings, the confirmation of a release and the modal
// stack presented over the market. The two paths serve both to set an answer and to read the
// requests sent, so the two uses can't drift apart.
class MarketsQuotationTapThrough : public MarketsQuotationScreens {
protected:
    // The base fixture is set up first, then the resources and texts are added. The keys carry the
    // codes R1 and P9 that the failing answers below use, and a toast with one of these texts
    // shows that the code was looked up.
    void SetUp() override {
        MarketsQuotationScreens::SetUp();
        registerMarketsPlayResources();
        fnd::LocalizationTable::main().addTexts({
            {"markets_error_R1", "Svincolo non permesso"},
            {"markets_error_P9", "Squadra sconosciuta"},
        });
    }
    // The release tab is the third, at index 2. The result is null when no tab bar is on screen,
    // and the callers that expect it to be there use it unchecked.
    std::shared_ptr<MarketsPlayReleasePlayersController> releases() const {
        auto bar = tabs();
        return bar ? std::dynamic_pointer_cast<MarketsPlayReleasePlayersController>(bar->viewControllers().at(2)) : nullptr;
    }
    // Each row becomes its name and release value with a space between, such as "Rossi +5". The
    // vector is empty while the screen or its rows are not there yet, so it can be polled.
    std::vector<std::string> releaseRows() const {
        std::vector<std::string> out;
        auto screen = releases();
        if (!screen) return out;
        for (int i = 0; i < screen->tableView->numberOfRows(0); ++i)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayReleasePlayersCell>(screen->tableView->cellForRow({0, i})))
                out.push_back(labelText(cell->playerNameLabel) + " " + labelText(cell->releaseValueLabel));
        return out;
    }
    // "Svincola", then the module's popup and its "Svincola".
    void releaseAndConfirm() {
        // An ASSERT in a helper leaves the helper but not the test that called it. After a failure
        // here the test goes on and its next wait fails too, so the first message is the one to
        // read.
        ASSERT_TRUE(driver().tap(std::string(MarketsPlayReleasePlayersController::typeName) + ".releaseButton"));
        settle();
        auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup) << "the module presents the picker's popup over its tabs";
        // The popup's left button is the one that confirms. It is called on the controller itself
        // instead of being looked up by its text, which the button on the tab behind also carries.
        popup->leftButtonTapped();
        settle();
    }
    // Null means that nothing is presented or that what is presented is not a modal stack, so a
    // popup presented directly doesn't count.
    std::shared_ptr<ModalNavigationController> modal() const {
        return std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
    }

    const std::string rosterPath = "v1/playerquotation/action/roster/A/42";
    const std::string releasePath = "v1/playerquotation/action/free/A/42";
};

// The same two ticks are sent twice, first refused and then accepted. The refusal must change
// nothing, because the second attempt relies on the ticks it left. After the success the ticks are
// gone, and both the roster and the league's teams are asked for again.
TEST_F(MarketsQuotationTapThrough, TheReleaseTabReleasesTheTickedPlayersAtTheirReleaseValues) {
    enterLeague(std::nullopt);
    storePlayer(10, "Rossi", "D", 12);
    storePlayer(20, "Bianchi", "P", 8);
    answerMarket(agentsPath, "[]");
    // The numbers differ on purpose within each player: Rossi has quotation 12, "cpidf" 5 and cost
    // 9. The row's +5 and the 5 in the request can therefore only be his "cpidf".
    answerMarket(rosterPath, R"({"plyrs":[{"id":10,"cpidf":5,"cost":9},{"id":20,"cpidf":3,"cost":4}]})");
    answerMarket(releasePath, R"({"code":"R1"})", 400);
    open(quotation());
    tabs()->setSelectedIndex(2);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return releaseRows().size() == 2;
    }));
    // Bianchi is shown first although the answer lists Rossi first, so the order on screen is not
    // that of the answer. The request body further down keeps the answer's order.
    EXPECT_EQ(releaseRows(), (std::vector<std::string>{"Bianchi +3", "Rossi +5"}));
    EXPECT_EQ(releases()->screenName(), "mkt_quo_make_freeagency");
    ASSERT_TRUE(driver().tap("Rossi"));
    ASSERT_TRUE(driver().tap("Bianchi"));
    settle(0.1);

    // A refused release: its message, the ticks kept, nothing reloaded.
    releaseAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Svincolo non permesso"; }));
    // The ids go into a set because this check is about who is ticked and not in which order.
    std::set<std::int64_t> ticked;
    for (const auto& player : releases()->viewModel->selectedPlayers.value()) ticked.insert(player.playerModel.id);
    EXPECT_EQ(ticked, (std::set<std::int64_t>{10, 20}));
    EXPECT_EQ(marketRequests(rosterPath).size(), 1u);
    EXPECT_TRUE(requestsTo("/v1_lega/squadre").empty());

    // The new answer replaces the refusal for the same path, so the next confirmation succeeds.
    answerMarket(releasePath, "{}");
    releaseAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(releasePath);
    // The refused attempt is counted too, so the accepted one is at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(sent[1].body, R"([{"id":10,"cost":5},{"id":20,"cost":3}])") << "roster order, each at its release value";
    EXPECT_EQ(sent[1].query, "");
    ASSERT_TRUE(pumpUntil([&] { return marketRequests(rosterPath).size() == 2; })) << "the list reloads";
    EXPECT_TRUE(releases()->viewModel->selectedPlayers.value().empty());
    EXPECT_TRUE(pumpUntil([&] { return requestsTo("/v1_lega/squadre").size() == 1; })) << "the league's teams again";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// A ticked player's stored quotation changes from 30 to 35 while the tab is away. The first tap
// after that must find him by his identity and untick him. The next tap ticks him with the new
// record, and the purchase sends 35.
TEST_F(MarketsQuotationTapThrough, ATapUnticksAPlayerWhoseRecordChangedAndHeCostsHisQuotationAtTheTap) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    // With Neri at 50, Bianchi is in row 1 at 30 and at 35 alike. The taps can use the same row
    // before and after the change.
    storePlayer(11, "Neri", "A", 50); // the dearer first, either way
    answerMarket(agentsPath, "[10, 11]");
    answerMarket(purchasePath, R"({"mkt":{"id":"42","divis":"A","meDat":"209901011200"},"budg":65})");
    open(quotation());
    auto bar = tabs();
    bar->setSelectedIndex(1);
    ASSERT_TRUE(waitForPurchaseRows(2));
    auto list = purchases();
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));

    // His quotation moves; the tab shows the new record when it appears again.
    std::optional<MarketsPlayQuotationPurchaseViewModel::Rows> rows;
    // The subscription writes into a local of this test, so it is disposed as soon as the wait is
    // over.
    auto watch = list->viewModel->dataSource().subscribe([&](const MarketsPlayQuotationPurchaseViewModel::Rows& r) { rows = r; });
    storePlayer(10, "Bianchi", "A", 35);
    // Leaving for the hub and coming back makes the purchase tab appear again, which is when it
    // shows the stored change.
    bar->setSelectedIndex(0);
    settle();
    bar->setSelectedIndex(1);
    // The wait covers both the rows the view model gives out and the table's row count. A tap made
    // before that could land on the old record and would then say nothing about the changed one.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return rows && rows->size() == 2 && (*rows)[1].player().currentQuotation == 35 && list->tableView->numberOfRows(0) == 2;
    }));
    watch.dispose();
    // The selection still holds the record with 30 while the row holds the one with 35. Compared
    // as whole records the two would differ, and this tap would add a second entry instead of
    // leaving the selection empty.
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    settle();
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty()) << "the same player, whichever record";
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    ASSERT_TRUE(cart());
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(purchasePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"([{"id":10,"cost":35}])");
}

// Each case breaks one limit and keeps the other, and checks both labels, so a mix-up of the two
// colours would fail. The purchase button must stay enabled in both.
TEST_F(MarketsQuotationTapThrough, CreditsOrRosterSizeOverTheLimitColourTheStripAndLeaveTheCartEnabled) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    answerMarket(agentsPath, "[10]");
    struct Case {
        const char* name;
        std::int64_t credits;
        std::int64_t playersInRoster;
        bool creditsOver, sizeOver;
    };
    // In the first case 30 credits are needed and 10 are left, while the roster grows from 3 to 4
    // of 25. In the second 30 of 100 credits is fine, and the roster grows from 25 to 26.
    for (const auto& c : std::vector<Case>{{"credits over", 10, 3, true, false}, {"size over", 100, 25, false, true}}) {
        SCOPED_TRACE(c.name);
        auto value = quotation();
        value.remainingCredits = c.credits;
        // The counts by role stay at three in both cases, even where the roster has 25 players.
        // The size check must therefore use the roster's total, since 3 + 1 would be far below the
        // limit.
        value.rosterOptions.playersPerRole = {0, 0, 0, 3};
        value.rosterOptions.playersInRoster = c.playersInRoster;
        value.rosterOptions.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
        open(value);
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
        const auto error = assetColor("error");
        // The comparison is made in both directions: the label has the error colour where the
        // limit is passed and some other colour where it is not.
        EXPECT_EQ(shown->summaryView->creditsLabel->textColor == error, c.creditsOver);
        EXPECT_EQ(shown->summaryView->playersCountLabel->textColor == error, c.sizeOver);
        EXPECT_TRUE(shown->purchaseButton->isEnabled()) << "shown, not blocking";
    }
}

// On a phone the cart is pushed on the market's stack and closes after its toast. Here it has a
// modal stack of its own, and the test checks that it is still the same stack and the same cart
// after the same wait, now with its empty text.
TEST_F(MarketsQuotationTapThrough, OnATabletTheCartIsPresentedInItsOwnStackAndStaysOpenAfterThePurchase) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    answerMarket(agentsPath, "[10]");
    answerMarket(purchasePath, R"({"mkt":{"id":"42","divis":"A","meDat":"209901011200"},"budg":70,"prchs":4})");
    // The tablet is set before the market opens, since the choice between the container and plain
    // tabs is made when the screens are built.
    useTablet();
    open(quotation());
    tabs()->setSelectedIndex(1);
    ASSERT_TRUE(waitForPurchaseRows(1));
    auto list = purchases();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    auto stack = modal();
    ASSERT_TRUE(stack) << "presented in a modal stack";
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    auto shown = std::dynamic_pointer_cast<MarketsPlayQuotationPurchaseCartController>(stack->viewControllers().front());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController()))
        << "the market's stack is unchanged";

    // The cart is in the presented stack and not in the market's, so the search for its button
    // starts at the window's top presented controller.
    ASSERT_TRUE(UIDriver(window->topPresentedController()).tap("MarketsPlayQuotationPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    EXPECT_EQ(marketRequests(purchasePath).size(), 1u);
    // The 70 is the "budg" of the answer, which reaches the purchase list's view model although
    // the cart sits in another stack.
    EXPECT_EQ(list->viewModel->itemRelay.value().remainingCredits, 70);
    EXPECT_TRUE(pumpUntil([&] { return requestsTo("/v1_lega/squadre").size() == 1; })) << "the league's teams again";
    settle(4);
    EXPECT_EQ(modal(), stack) << "a tablet's cart stays once its toast went";
    EXPECT_EQ(cart(), shown);
    EXPECT_EQ(labelText(shown->emptyView->label), "Il carrello è vuoto");
}

// The players are loaded and the cart is opened while the server still answers, and the connection
// is cut just before the purchase. The failure is thus the purchase's own and not that of an
// earlier load.
TEST_F(MarketsQuotationTapThrough, OfflineThePurchaseShowsTheTransportErrorNeverAStoredAnswer) {
    enterLeague(std::nullopt);
    storePlayer(10, "Bianchi", "A", 30);
    answerMarket(agentsPath, "[10]");
    // The stored answer is for the very address the purchase uses and carries a budget of 1. If
    // the purchase fell back on it, the credits below would read 1 instead of 100 and the toast
    // would announce a success.
    storeState(server.url("/ms/market/" + purchasePath), 5, R"({"mkt":{"id":"42","divis":"A"},"budg":1})");
    open(quotation());
    tabs()->setSelectedIndex(1);
    ASSERT_TRUE(waitForPurchaseRows(1));
    auto list = purchases();
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseController.cartButton"));
    settle();
    ASSERT_TRUE(cart());

    server.stop();
    ASSERT_TRUE(driver().tap("MarketsPlayQuotationPurchaseCartController.purchaseButton"));
    // The wait ends on whatever toast comes first and the text is compared afterwards, so a wrong
    // message shows up in the failure output instead of a timeout.
    ASSERT_TRUE(pumpUntil([&] { return !toastText().empty(); }));
    EXPECT_EQ(toastText(), "Impossibile connettersi al server.") << "the transport's words, never its number";
    EXPECT_EQ(list->viewModel->itemRelay.value().remainingCredits, 100) << "the stored answer is not the purchase's";
    EXPECT_EQ(list->viewModel->selectedPlayers.value().size(), 1u);
    settle(4);
    EXPECT_TRUE(cart()) << "still open";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

// The teams differ in case, accents and the way the accent is encoded, so that matching and
// sorting are tested apart. Matching ignores case and accents, while the order depends on the code
// points of the names.
TEST_F(MarketsQuotationTapThrough, TheLookUpListsEachMatchingTeamOnceByTheCodePointsOfItsName) {
    storeTeam(1, "Zeta", "A", {"Rossi"});
    storeTeam(2, "alfa", "A", {"Rossi", "Rossella"});
    // The accented capital is one code point here and a letter with a combining accent in team 5.
    // The two look alike, but their bytes differ.
    storeTeam(3, "\u00C8ta", "A", {"Rossi"}); // "Èta", composed
    storeTeam(4, "Beta", "A", {"Verdi"});
    storeTeam(5, "E\u0300ta bis", "A", {"Neri"}); // "Èta bis", decomposed
    logIn(1, 1);
    auto screen = lookUp();
    ASSERT_TRUE(screen) << "pushed on a phone";
    const auto names = [&] {
        std::vector<std::string> out;
        // The layout comes first so that the table has cells to return. A row without a cell would
        // be left out and shorten the list, which the comparison with the expected names would
        // show.
        screen->tableView->layoutIfNeeded();
        for (int i = 0; i < screen->tableView->numberOfRows(0); ++i)
            if (auto row = std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesCell>(
                    screen->tableView->cellForRow({0, i})))
                out.push_back(labelText(row->teamNameLabel));
        return out;
    };
    struct Case {
        std::string query;
        std::vector<std::string> teams;
    };
    // Capitals come before small letters and the accented capital after both, so "Zeta", "alfa",
    // "Èta" is right. The decomposed name begins with a plain E, which would put it before "Zeta"
    // if sorted as stored. It comes last, so its accent counts as composed for the order, and the
    // longer name follows the shorter one it begins with.
    const std::vector<Case> cases{
        {"ROS", {"Zeta", "alfa", "\u00C8ta"}},                  // by manager, a team with two matching managers once
        {"eta", {"Beta", "Zeta", "\u00C8ta", "E\u0300ta bis"}}, // accents ignored, each spelling kept
        {"ta b", {"E\u0300ta bis"}},                            // the space kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Typing adds to the text already there, so the bar is emptied before each query.
        ASSERT_TRUE(screen->searchBar->clear());
        ASSERT_TRUE(screen->searchBar->type(c.query));
        settle();
        EXPECT_EQ(names(), c.teams);
    }
}

// Both passes use the same screen, so the second also shows that a cancelled look-up can be
// searched again. It must come back to its starting state: empty text, no Cancel button, no rows
// and the hint about the three characters.
TEST_F(MarketsQuotationTapThrough, CancellingTheLookUpEmptiesItAsAtTheStartEvenAfterTheSearchKey) {
    storeTeam(12, "Rosmarino", "A", {"Gino"});
    storeTeam(13, "Rossoblu", "A", {"Piero"});
    logIn(1, 1);
    auto screen = lookUp();
    ASSERT_TRUE(screen);
    // This is a reference to the screen's own member, valid as long as the screen pointer above is
    // held.
    const auto& bar = screen->searchBar;

    // The search key ends the editing with the text kept, so Cancel is then the only thing that empties it.
    for (const bool searchKeyFirst : {false, true}) {
        SCOPED_TRACE(searchKeyFirst ? "after the search key" : "while typing");
        ASSERT_TRUE(bar->type("ROS"));
        settle();
        ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
        if (searchKeyFirst) {
            bar->tapSearchButton();
            settle();
            EXPECT_FALSE(bar->isEditing());
            EXPECT_EQ(screen->tableView->numberOfRows(0), 2) << "the search key keeps the found teams";
        }
        // In the second pass the bar is no longer being edited at this point, so the button must
        // still be there and still work after the editing has ended.
        ASSERT_TRUE(bar->tapCancelButton());
        settle();
        EXPECT_EQ(bar->text(), "");
        EXPECT_FALSE(bar->showsCancelButton());
        EXPECT_EQ(screen->tableView->numberOfRows(0), 0) << "no team is left filtered under an empty bar";
        EXPECT_FALSE(screen->emptyView->isHidden());
        EXPECT_EQ(labelText(screen->emptyView->label), "Almeno 3 caratteri");
    }
}

// The look-up is reached through the rules here, because on a tablet it opens only inside their
// modal stack. The test then taps two teams in quick succession and ends with a look-up that the
// server refuses.
TEST_F(MarketsQuotationTapThrough, OnATabletThePerTeamPurchasesOpenInsideTheRulesStackAndNowhereWithoutOne) {
    storeTeam(1, "Alfa", "A");
    storeTeam(12, "Rosmarino", "A", {"Gino"});
    storeTeam(13, "Rossoblu", "A", {"Piero"});
    logIn(1, 1);
    // Team 12 is answered after a second and team 13 at once, so the answer to the first tap
    // arrives after that to the second. This is the order in which a late answer could take over
    // the popup.
    Route slow(200, {}, "3", "application/json");
    slow.delaySeconds = 1;
    server.route("/ms/market/v1/playerquotation/action/purchase/A/42/12", slow);
    answerMarket("v1/playerquotation/action/purchase/A/42/13", "4");
    auto value = quotation();
    // The rules begin with the row that opens the look-up only for fixed purchases and an
    // administrator. The tap on row 0 below depends on it.
    value.purchasesType = MarketsCreateQuotationPurchasesType::fixed(5);
    useTablet();
    open(value);

    // Without the rules' stack the look-up goes nowhere.
    const auto depth = navigation->viewControllers().size();
    openLookUp(value);
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(navigation->viewControllers().size(), depth);

    // The hub's information button opens the rules in a modal stack; their first row the look-up inside it.
    ASSERT_EQ(hubCells<MarketsPlayGenericHubStateCell>().size(), 1u); // the hub laid out
    ASSERT_TRUE(driver().tap("MarketsPlayGenericHubStateCell.infoButton"));
    settle();
    auto stack = modal();
    ASSERT_TRUE(stack);
    auto rules = std::dynamic_pointer_cast<MarketsPlayRulesController>(stack->topViewController());
    ASSERT_TRUE(rules);
    ASSERT_TRUE(rules->tableView.lock()->tapRow({0, 0}));
    settle();
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    auto screen = std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesController>(stack->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(navigation->viewControllers().size(), depth) << "nothing on the market's stack";

    // Two quick taps: one popup, for the last team, the overlay gone.
    ASSERT_TRUE(screen->searchBar->type("ROS"));
    settle();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
    // No settle separates the two taps, so the second is made while the first team's request is
    // still open.
    ASSERT_TRUE(screen->tableView->tapRow({0, 0}));
    ASSERT_TRUE(screen->tableView->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return stack->presentedViewController() != nullptr;
    }));
    // Two seconds outlast the one-second delay. Checking sooner would pass even if the late "3"
    // for Rosmarino went on to replace the popup or to open another one.
    settle(2); // the first team's answer arrives, late
    auto popup =
        std::dynamic_pointer_cast<MarketsPlayQuotationRulesAvailablePurchasesPopupController>(stack->presentedViewController());
    ASSERT_TRUE(popup) << "presented over the rules' stack";
    EXPECT_EQ(labelText(popup->teamNameLabel), "Rossoblu");
    EXPECT_EQ(labelText(popup->purchasesLabel), "4");
    EXPECT_FALSE(popup->presentedViewController()) << "one popup";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    // This takes down the popup and leaves the rules' stack with the look-up on it, which the
    // failing case below goes on using.
    stack->dismiss(false);
    settle();

    // A failed look-up: the markets error, no popup.
    answerMarket("v1/playerquotation/action/purchase/A/42/13", R"({"code":"P9"})", 400);
    ASSERT_TRUE(screen->tableView->tapRow({0, 1}));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Squadra sconosciuta"; }));
    // This leaves time for a popup to appear after the error toast, so that its absence means
    // something.
    settle();
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

} // namespace
} // namespace drovo::test
