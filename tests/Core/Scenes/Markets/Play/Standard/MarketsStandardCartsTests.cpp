// The standard market's purchase and release as a person uses them, on the
// list's stack with a loopback markets host: the purchase tab's selection,
// prices typed into the cart's rows, the summary's colours against what
// blocks the button, one request for two quick taps, success and failure on
// a phone and a tablet, offline; the release tab's states, search and
// selection by player id, and the release cart's values and outcome.
#include <gtest/gtest.h>

#include <set>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsStandardScreensTestSupport.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

using CartPairs = std::multiset<std::pair<std::int64_t, std::int64_t>>;

// The release fixture extends the purchase one, so both share the stored players, the price typing
// and the row lookup. A test registers the server's answers before the tap that needs them, then
// settles the screens or pumps until an asynchronous result shows, and compares labels, toasts and
// recorded requests. The list and its cart share one selection, so many checks look at the list's
// model after acting in the cart. Sent bodies are reduced to pairs of id and cost in a multiset:
// their order does not matter, but a player sent twice would show.
CartPairs cartPairs(const std::string& body) {
    CartPairs out;
    auto decoded = fnd::json::decode<std::vector<MarketsPlayStandardPurchasePlayerRequest>>(body);
    // A body that cannot be decoded is reported with its text and gives an empty set, so the
    // caller's comparison fails as well instead of reading a missing value.
    EXPECT_TRUE(decoded.isSuccess()) << body;
    if (decoded.isSuccess())
        for (const auto& element : decoded.value()) out.insert({element.id, element.cost});
    return out;
}

// Fixture for both carts: a league with two stored players whose names, Bianchi and Verdi, are how
// the tests find their rows. The ids 501 and 502 in the server's answers refer to these records.
class MarketsStandardCarts : public MarketsStandardScreens {
protected:
    void SetUp() override {
        MarketsStandardScreens::SetUp();
        enterLeague(std::nullopt);
        storePlayer(501, "Bianchi", "A", 30);
        storePlayer(502, "Verdi", "D", 20);
    }
    // The purchase tab with both players listed, both ticked, and the cart opened over them.
    std::shared_ptr<MarketsPlayStandardPurchaseCartController> openCart(const MarketsPlayStandardItem& value) {
        // Registered before the tab is selected, because showing the tab is what loads the free
        // agents.
        answerMarket(agentsPath, "[501, 502]");
        open(value);
        tabs()->setSelectedIndex(1);
        // The list may not exist yet while this polls, hence the null table. These are EXPECT
        // checks because ASSERT needs a function returning void. A null result tells the caller,
        // which asserts on it.
        EXPECT_TRUE(waitForRows([this] { return purchases() ? purchases()->tableView : nullptr; }, 2));
        auto list = purchases();
        if (!list) return nullptr;
        EXPECT_TRUE(list->tableView->tapRow({0, 0}));
        EXPECT_TRUE(list->tableView->tapRow({0, 1}));
        // The cart button opens nothing while the selection is empty, so both ticks must have
        // reached the shared selection before it is tapped.
        EXPECT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 2; }));
        settle();
        EXPECT_TRUE(driver().tap("MarketsPlayStandardPurchaseController.cartButton"));
        settle();
        return shown<MarketsPlayStandardPurchaseCartController>();
    }
    // Types into a row's price field as a person does, then leaves the field.
    static void typePrice(MarketsPlayRosterPurchaseCartCell& row, const std::string& digits) {
        // The digits go in one at a time, so the field's editing runs as it does for a keyboard. A
        // failed ASSERT here leaves only this helper; the test itself goes on.
        auto& field = *row.playerValueTextField;
        ASSERT_TRUE(field.becomeFirstResponder());
        for (char digit : digits) field.type(std::string(1, digit));
        field.endEditing(true);
    }
    // Deletes until the field has no text at all. That is a missing price, which blocks the
    // button, unlike a typed 0, which counts as a price.
    static void clearPrice(MarketsPlayRosterPurchaseCartCell& row) {
        auto& field = *row.playerValueTextField;
        ASSERT_TRUE(field.becomeFirstResponder());
        while (field.optionalText()) field.deleteBackward();
        field.endEditing(true);
    }
    // Finds a row by the player's name, so tests do not depend on the row order; null if nobody
    // has that name. Callers look the row up again for each step instead of holding on to one.
    template <class Cell>
    std::shared_ptr<Cell> rowNamed(ui::TableView& table, const std::string& name) {
        for (const auto& row : rows<Cell>(table))
            if (row->playerName->text().value_or("") == name) return row;
        return nullptr;
    }
};

TEST_F(MarketsStandardCarts, ThePurchaseTabTogglesByTapAndAnEmptyCartOpensNothing) {
    answerMarket(agentsPath, "[501, 502]");
    open(standard());
    tabs()->setSelectedIndex(1);
    ASSERT_TRUE(waitForRows([this] { return purchases()->tableView; }, 2));
    auto list = purchases();
    EXPECT_FALSE(list->filterView->isHidden());
    // Nothing is ticked at this point, so the tap must leave the list on screen.
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseController.cartButton"));
    settle();
    EXPECT_FALSE(shown<MarketsPlayStandardPurchaseCartController>()) << "an empty cart opens nothing";
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().size() == 1; }));
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return list->viewModel->selectedPlayers.value().empty(); })) << "a second tap unticks";

    open(standard(true));
    tabs()->setSelectedIndex(1);
    settle();
    // Opening another market builds new screens, so the list is fetched again; the earlier pointer
    // would still show the first market.
    list = purchases();
    EXPECT_TRUE(list->filterView->isHidden());
    EXPECT_EQ(labelText(list->emptyView->label), "Mercato in pausa");
    // The one request comes from the first, running market. A load by the paused one would make it
    // two.
    EXPECT_EQ(marketRequests(agentsPath).size(), 1u) << "a paused market loads nothing";
}

TEST_F(MarketsStandardCarts, EveryPriceIsNeededZeroCountsAndTwoQuickTapsBuyOnce) {
    auto cart = openCart(standard());
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->screenName(), "mkt_sta_cart");
    auto rowsShown = rows<MarketsPlayStandardPurchaseCartCell>(*cart->tableView);
    ASSERT_EQ(rowsShown.size(), 2u);
    EXPECT_EQ(rowsShown[0]->playerName->text().value_or(""), "Bianchi") << "by name";
    EXPECT_EQ(rowsShown[0]->playerValueTextField->text(), "-");
    EXPECT_FALSE(cart->purchaseButton->isEnabled()) << "no price yet";

    // With only Bianchi priced, the summary already counts his 15 against the 100 credits, while
    // Verdi's missing price adds nothing and keeps the button off.
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi"), "15");
    settle();
    EXPECT_FALSE(cart->purchaseButton->isEnabled()) << "Verdi has no price";
    EXPECT_EQ(labelText(cart->summaryView->creditsLabel), "15/100");
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi"), "0");
    settle();
    EXPECT_TRUE(cart->purchaseButton->isEnabled()) << "0 is a price";
    EXPECT_EQ(rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi")->playerValueTextField->text(), "0");

    answerMarket(purchasePath, R"([{"id":501,"cost":15},{"id":502,"cost":0}])");
    // The roster is answered too, because a successful purchase reads it again before the cart is
    // finished with.
    answerMarket(rosterPath, R"({"rstln":[0,1,0,1],"plyrs":[{"id":501,"cpidf":1,"cost":15},{"id":502,"cpidf":1,"cost":0}]})");
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
    // Checked right after the tap with nothing pumped in between, so the button must go off as
    // part of handling the tap and not when the reply comes.
    EXPECT_FALSE(cart->purchaseButton->isEnabled()) << "disabled while buying";
    // A second tap that reaches the model before the button greys out.
    cart->viewModel->purchaseButtonTapped.accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(purchasePath);
    ASSERT_EQ(sent.size(), 1u) << "a tap while buying is ignored";
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(cartPairs(sent[0].body), (CartPairs{{501, 15}, {502, 0}}));
    EXPECT_TRUE(waitForRequests("/ms/market/" + rosterPath, 1)) << "the team's roster is reloaded";
    auto list = purchases();
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty()) << "both screens share the emptied selection";
    EXPECT_EQ(labelText(cart->emptyView->label), "Il carrello è vuoto");
    // Long enough for the toast to go, since the cart leaves only after it.
    settle(4);
    EXPECT_FALSE(shown<MarketsPlayStandardPurchaseCartController>()) << "a phone's cart goes back once its toast went";
    EXPECT_TRUE(list->cartButton->counterLabel->isHidden()) << "the cart button is back to its empty look";
    // The overlay counts its users and is hidden at 0. A start without its matching end would keep
    // the counter above 0 and this wait would run out.
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return ActivityIndicatorView::shared()->counter() == 0;
    })) << "the overlay ends hidden";
}

TEST_F(MarketsStandardCarts, ThePriceStillBeingTypedIsTheOneBought) {
    auto cart = openCart(standard());
    ASSERT_TRUE(cart);
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi"), "10");
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi"), "0");
    settle();
    ASSERT_TRUE(cart->purchaseButton->isEnabled());
    // A new price typed over the first, the field still being edited when the button is tapped.
    auto& field = *rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi")->playerValueTextField;
    // The field is reopened and left in editing on purpose: typePrice would end the editing and
    // hand the price over before the tap.
    ASSERT_TRUE(field.becomeFirstResponder());
    while (field.optionalText()) field.deleteBackward();
    for (char digit : std::string("200")) field.type(std::string(1, digit));
    ASSERT_EQ(field.text(), "200");
    answerMarket(purchasePath, "[]");
    answerMarket(rosterPath, "{}");
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(waitForRequests("/ms/market/" + purchasePath, 1));
    // 200 replaces the 10 entered before, so the tap must take over the field's text before the
    // request is built. It is also more than the 100 credits, and is sent all the same.
    EXPECT_EQ(cartPairs(marketRequests(purchasePath)[0].body), (CartPairs{{501, 200}, {502, 0}})) << "what the field shows";
    // Ending the editing is what hands the typed text to the cart, so it has to come before the
    // purchase is sent.
    EXPECT_FALSE(field.isEditing()) << "the tap ended the editing";
}

TEST_F(MarketsStandardCarts, AFailureKeepsRowsAndPricesAndRemovingTheOnlyPlayerEmptiesTheCart) {
    // The toast's text is looked up under "markets_error_" plus the code in the reply. The answer
    // below has code C1 and the message "no", and the localized text must win.
    fnd::LocalizationTable::main().addTexts({{"markets_error_C1", "Crediti insufficienti"}});
    auto cart = openCart(standard());
    ASSERT_TRUE(cart);
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi"), "15");
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi"), "7");
    settle();
    answerMarket(purchasePath, R"({"code":"C1","message":"no"})", 400);
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Crediti insufficienti"; }));
    // Waits past the moment when a successful purchase would have closed a phone's cart, so
    // finding it still open means something.
    settle(4);
    ASSERT_TRUE(shown<MarketsPlayStandardPurchaseCartController>()) << "an error leaves the cart open";
    EXPECT_EQ(rows<MarketsPlayStandardPurchaseCartCell>(*cart->tableView).size(), 2u);
    EXPECT_EQ(rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi")->playerValueTextField->text(), "7");
    EXPECT_TRUE(cart->purchaseButton->isEnabled()) << "it can be sent again";

    // Offline: the transport's error, nothing changes.
    server.stop();
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
    // The transport's text is not fixed here, so the wait is for a toast that differs from the
    // earlier one. Without the second condition, a leftover of the first failure could end the
    // wait too soon.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        const auto text = toastText();
        return !text.empty() && text != "Crediti insufficienti";
    }));
    EXPECT_EQ(purchases()->viewModel->selectedPlayers.value().size(), 2u);

    // Removing both: the empty placeholder, the button off, the list's counter empty.
    settle(4);
    // The row is looked up anew on each pass, because removing the first player changes the table.
    for (const char* name : {"Bianchi", "Verdi"}) {
        auto row = rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, name);
        ASSERT_TRUE(row) << name;
        ASSERT_TRUE(row->tappableButton->tap());
        settle();
    }
    EXPECT_TRUE(purchases()->viewModel->selectedPlayers.value().empty());
    EXPECT_EQ(labelText(cart->emptyView->label), "Il carrello è vuoto");
    EXPECT_FALSE(cart->emptyView->isHidden());
    EXPECT_FALSE(cart->purchaseButton->isEnabled());
}

// A purchase whose reply was cut off after it left: the team's roster read
// again says whether the server holds it. Not both players in it: the failure
// toast and the cart as it was; tapped again and found with both: the success
// path (toast, the cart emptied). One purchase sent per tap.
TEST_F(MarketsStandardCarts, APurchaseWhoseReplyNeverCameFollowsTheRosterTheServerHolds) {
    auto cart = openCart(standard());
    ASSERT_TRUE(cart);
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi"), "15");
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi"), "7");
    settle();
    // The status says 200, but the connection closes after three bytes. The client cannot tell
    // from this whether the purchase was made, and the roster has to decide.
    Route cut(200, {}, R"([{"id":501,"cost":15},{"id":502,"cost":7}])", "application/json");
    cut.closeAfterBytes = 3;
    server.route("/ms/market/" + purchasePath, cut);
    // The order of the two cases matters: the unfinished one leaves the cart open for the second
    // tap, while the finished one empties and closes it.
    const struct {
        const char* name;
        const char* roster;
        bool done;
    } taps[] = {
        {"one of them only", R"({"rstln":[0,1,0,0],"plyrs":[{"id":501,"cpidf":1,"cost":15}]})", false},
        {"both players in the roster",
         R"({"rstln":[0,1,0,1],"plyrs":[{"id":501,"cpidf":1,"cost":15},{"id":502,"cpidf":1,"cost":7}]})", true},
    };
    for (const auto& c : taps) {
        SCOPED_TRACE(c.name);
        answerMarket(rosterPath, c.roster);
        // Both passes add to the same request log, so each one compares with the counts taken just
        // before its tap.
        const auto bought = marketRequests(purchasePath).size();
        const auto reads = marketRequests(rosterPath).size();
        ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
        // Any toast ends this wait. The settle at the end of each pass lets the previous toast go
        // first, so the one seen here belongs to this tap.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.1);
            return !toastText().empty();
        }));
        EXPECT_EQ(toastText() == "Operazione riuscita", c.done) << toastText();
        EXPECT_EQ(marketRequests(purchasePath).size(), bought + 1) << "one purchase per tap";
        EXPECT_GT(marketRequests(rosterPath).size(), reads) << "the roster read again";
        EXPECT_EQ(purchases()->viewModel->selectedPlayers.value().empty(), c.done);
        // The overlay must end in both outcomes, also when the roster shows that the purchase did
        // not go through.
        EXPECT_TRUE(pumpUntil([&] {
            settle(0.1);
            return ActivityIndicatorView::shared()->counter() == 0;
        }));
        settle(4);
        EXPECT_EQ(shown<MarketsPlayStandardPurchaseCartController>() != nullptr, !c.done) << "a phone's cart goes back once done";
        if (!c.done) {
            EXPECT_TRUE(cart->purchaseButton->isEnabled()) << "it can be sent again";
        }
    }
}

// The team is full: 3, 8, 8 and 6 players make the 25 allowed, and 10 credits are left. One more
// goalkeeper makes 4 where exactly 3 are fixed and blocks the purchase. One more striker makes 26
// of 25 and still leaves the button on, as does a price of 30 against 10 credits.
TEST_F(MarketsStandardCarts, CreditsOverrunOnlyColourARoleAboveItsMaximumDisables) {
    auto value = standard();
    value.remainingCredits = 10;
    value.rosterOptions.playersPerRole = {3, 8, 8, 6};
    value.rosterOptions.playersInRoster = 25;
    value.rosterOptions.goalkepersConstraint = MarketsPlayRosterConstraint::fixed(3);
    value.rosterOptions.playersConstraint = MarketsPlayRosterConstraint::fixed(25);
    open(value);
    // The cart is built straight from a container holding this value, not through the purchase
    // tab, so each case can start with a player of the role it needs.
    auto container = std::make_shared<MarketsPlayStandardDIContainer>(
        std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<DefaultMarketsPlayStandardRepository>(), nullptr, nullptr, sponsor, value);
    struct Case {
        MarketsPlayerRole role;
        bool enabled;
    };
    for (const auto& c : {Case{MarketsPlayerRole::Portiere, false}, Case{MarketsPlayerRole::Attaccante, true}}) {
        MarketsPlayGenericFreeAgent agent;
        agent.id = 501;
        agent.playerName = "Bianchi";
        agent.classicRoles = {c.role};
        // The cart works on this relay, which stands in for the list's selection and starts with
        // the one player.
        rx::BehaviorRelay<MarketsPlayStandardSelection> selection(MarketsPlayStandardSelection{agent});
        auto screen = std::dynamic_pointer_cast<MarketsPlayStandardPurchaseCartController>(
            container->makePurchaseCartController(selection));
        ASSERT_TRUE(screen);
        navigation->pushViewController(screen, false);
        settle();
        // The same price in both cases, so only the role can make the button differ.
        typePrice(*rows<MarketsPlayStandardPurchaseCartCell>(*screen->tableView).front(), "30");
        settle();
        EXPECT_EQ(screen->purchaseButton->isEnabled(), c.enabled) << (c.enabled ? "striker" : "goalkeeper");
        EXPECT_EQ(labelText(screen->summaryView->creditsLabel), "30/10");
        EXPECT_EQ(screen->summaryView->creditsLabel->textColor, assetColor("error")) << "credits over: coloured";
        EXPECT_EQ(labelText(screen->summaryView->playersCountLabel), "26/25");
        // Takes the screen off again, so the next role gets a new cart on the same stack.
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(MarketsStandardCarts, ATabletsCartStaysOpenOnItsEmptyViewAfterASuccess) {
    // Set before the market is opened, because the device decides whether the cart is pushed or
    // presented.
    useTablet();
    auto cart = openCart(standard());
    ASSERT_TRUE(cart);
    ASSERT_TRUE(std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
        << "presented in its own stack";
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Bianchi"), "1");
    typePrice(*rowNamed<MarketsPlayStandardPurchaseCartCell>(*cart->tableView, "Verdi"), "2");
    settle();
    answerMarket(purchasePath, "[]");
    answerMarket(rosterPath, "{}");
    ASSERT_TRUE(driver().tap("MarketsPlayStandardPurchaseCartController.purchaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    settle(4);
    // On a phone the cart is pushed and can go back to the list. Here it is the first screen of
    // the presented stack, so the very same controller must still be showing, now empty.
    EXPECT_EQ(shown<MarketsPlayStandardPurchaseCartController>(), cart) << "the root of its stack stays";
    EXPECT_EQ(labelText(cart->emptyView->label), "Il carrello è vuoto");
}

// ---- release

class MarketsStandardRelease : public MarketsStandardCarts {
protected:
    // Builds the team's roster with both players. The argument changes one field of Bianchi's
    // record and leaves his id alone, so a second answer can return the same player with different
    // data. The 40 in "budg" is the figure the release cart's summary shows.
    void answerRoster(std::int64_t firstValue = 4) {
        answerMarket(rosterPath, R"({"rstln":[0,1,0,1],"budg":40,"plyrs":[{"id":501,"cpidf":)" + std::to_string(firstValue) +
                                     R"(,"cost":15},{"id":502,"cpidf":3,"cost":9}]})");
    }
    // Selecting the tab makes it appear and load, so the roster has to be answered before this is
    // called.
    void showReleases() {
        tabs()->setSelectedIndex(2);
        settle();
    }
    // Leaves the tab and comes back: every appearance reloads.
    void reappear() {
        tabs()->setSelectedIndex(0);
        settle();
        tabs()->setSelectedIndex(2);
        settle();
    }
};

TEST_F(MarketsStandardRelease, APausedOrClosedMarketLoadsNothingAndHidesTheSearch) {
    // A roster is on offer, so an empty list comes from the market's state and not from a missing
    // answer.
    answerRoster();
    for (const auto& [value, text] :
         {std::pair{standard(true), "Mercato in pausa"}, std::pair{standard(false, -60), "Mercato chiuso"}}) {
        open(value);
        showReleases();
        auto list = releases();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->searchContainer->isHidden()) << text;
        EXPECT_EQ(labelText(list->emptyView->label), text);
        EXPECT_FALSE(list->releaseButton->isEnabled());
    }
    // Checked after the loop, so it covers the paused and the closed market together.
    EXPECT_TRUE(marketRequests(rosterPath).empty());
}

TEST_F(MarketsStandardRelease, AMidNameLowerCaseFragmentFindsThePlayerAndNoMatchSaysSo) {
    answerRoster();
    open(standard());
    showReleases();
    auto list = releases();
    ASSERT_TRUE(waitForRows([&] { return list->tableView; }, 2));
    EXPECT_FALSE(list->searchContainer->isHidden());
    // "anc" sits inside "Bianchi", neither at its start nor with a capital, and does not occur in
    // "Verdi". A search by prefix would find nobody.
    ASSERT_TRUE(list->searchBar->type("anc"));
    settle();
    auto found = rows<MarketsPlayRosterReleasablePlayersCell>(*list->tableView);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(labelText(found[0]->playerNameLabel), "Bianchi");
    // Neither name contains a z, so no row can be left and the empty text must take the table's
    // place.
    ASSERT_TRUE(list->searchBar->type("z"));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    EXPECT_EQ(labelText(list->emptyView->label), "Nessun calciatore disponibile");
    list->searchBar->setText(std::string());
    ASSERT_TRUE(list->searchBar->type(""));
    settle();
}

TEST_F(MarketsStandardRelease, AReloadThatChangesATickedPlayersValueStillUnticksHimByAnyRecord) {
    answerRoster(4);
    open(standard());
    showReleases();
    auto list = releases();
    ASSERT_TRUE(waitForRows([&] { return list->tableView; }, 2));
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    settle();
    ASSERT_EQ(list->viewModel->selectedPlayers.value().size(), 2u);
    EXPECT_TRUE(list->releaseButton->isEnabled());

    // From here Bianchi's record differs from the one that was ticked, though his id is still 501.
    // A selection compared by whole records would treat him as somebody else.
    answerRoster(9);
    reappear();
    // The second roster request is the reload; the first came when the tab was opened.
    ASSERT_TRUE(waitForRequests("/ms/market/" + rosterPath, 2));
    settle();
    // Bianchi's row, whatever its place: his record now carries 9.
    int row = -1;
    auto shownRows = rows<MarketsPlayRosterReleasablePlayersCell>(*list->tableView);
    for (int i = 0; i < static_cast<int>(shownRows.size()); ++i)
        if (labelText(shownRows[static_cast<std::size_t>(i)]->playerNameLabel) == "Bianchi") row = i;
    ASSERT_GE(row, 0);
    ASSERT_TRUE(list->tableView->tapRow({0, row}));
    settle();
    const auto left = list->viewModel->selectedPlayers.value();
    // Had the tap added the new record instead of removing the old one, three would be selected
    // here.
    ASSERT_EQ(left.size(), 1u) << "the tap took out his older record";
    EXPECT_EQ(left.begin()->playerModel.id, 502);

    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleasablePlayersController.releaseButton"));
    settle();
    auto cart = shown<MarketsPlayStandardReleaseCartController>();
    ASSERT_TRUE(cart);
    // The credits reach the cart asynchronously, so the test waits for the roster's 40 before it
    // touches the rows.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return labelText(cart->summaryView->creditsLabel) == "40";
    }));
    auto only = rows<MarketsPlayRosterPurchaseCartCell>(*cart->tableView);
    ASSERT_EQ(only.size(), 1u);
    answerMarket(releasePath, "[]");
    typePrice(*only[0], "3");
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleaseCartController.releaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(releasePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // What is sent follows the selection after the untick: Verdi alone, with the 3 typed in the
    // cart.
    EXPECT_EQ(cartPairs(sent[0].body), (CartPairs{{502, 3}})) << "Bianchi is not sent";
}

TEST_F(MarketsStandardRelease, TheCartNeedsEveryValueAndASuccessGoesBackToAListWithNothingTicked) {
    answerRoster();
    open(standard());
    showReleases();
    auto list = releases();
    ASSERT_TRUE(waitForRows([&] { return list->tableView; }, 2));
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    ASSERT_TRUE(list->tableView->tapRow({0, 1}));
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleasablePlayersController.releaseButton"));
    settle();
    auto cart = shown<MarketsPlayStandardReleaseCartController>();
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->screenName(), "mkt_sta_trash");
    EXPECT_EQ(cart->title(), "Svincola calciatori");
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return labelText(cart->summaryView->creditsLabel) == "40";
    }));
    // The summary shows the players left after the release: 2 in the roster minus 2 in the cart is
    // 0.
    EXPECT_EQ(labelText(cart->summaryView->playersCountLabel), "0") << "two in the roster, two released";
    EXPECT_FALSE(cart->releaseButton->isEnabled()) << "no value yet";

    typePrice(*rowNamed<MarketsPlayRosterPurchaseCartCell>(*cart->tableView, "Bianchi"), "5");
    typePrice(*rowNamed<MarketsPlayRosterPurchaseCartCell>(*cart->tableView, "Verdi"), "0");
    settle();
    EXPECT_TRUE(cart->releaseButton->isEnabled()) << "0 is a value";
    // Verdi goes from 0 to no value, so the button must go off again. Typing the 0 back afterwards
    // makes the release possible.
    clearPrice(*rowNamed<MarketsPlayRosterPurchaseCartCell>(*cart->tableView, "Verdi"));
    settle();
    EXPECT_FALSE(cart->releaseButton->isEnabled()) << "a cleared value disables";
    typePrice(*rowNamed<MarketsPlayRosterPurchaseCartCell>(*cart->tableView, "Verdi"), "0");
    settle();

    answerMarket(releasePath, R"([{"id":501,"cost":5},{"id":502,"cost":0}])");
    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleaseCartController.releaseButton"));
    // Goes straight to the model, past the disabled button, so it is the model itself that must
    // ignore a second tap while the first release is running.
    cart->viewModel->releaseButtonTapped.accept(rx::Void{});
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Operazione riuscita"; }));
    const auto sent = marketRequests(releasePath);
    ASSERT_EQ(sent.size(), 1u) << "a tap while releasing is ignored";
    EXPECT_EQ(cartPairs(sent[0].body), (CartPairs{{501, 5}, {502, 0}}));
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty());
    // Counted before the cart goes back, so the extra request awaited below can be put down to the
    // list appearing again.
    const auto before = marketRequests(rosterPath).size();
    settle(4);
    EXPECT_FALSE(shown<MarketsPlayStandardReleaseCartController>()) << "back once the toast went";
    ASSERT_TRUE(waitForRequests("/ms/market/" + rosterPath, before + 1)) << "the list reloads on its return";
    // The reload's overlay goes with its answer, which comes from another thread.
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return ActivityIndicatorView::shared()->counter() == 0;
    }));
    EXPECT_FALSE(list->releaseButton->isEnabled()) << "nothing ticked";
}

TEST_F(MarketsStandardRelease, RemovingTheLastPlayerEmptiesTheCartAndAFailureKeepsIt) {
    // This time the reply carries a code and no message, so the toast depends on the text stored
    // for R1.
    fnd::LocalizationTable::main().addTexts({{"markets_error_R1", "Svincolo rifiutato"}});
    answerRoster();
    open(standard());
    showReleases();
    auto list = releases();
    ASSERT_TRUE(waitForRows([&] { return list->tableView; }, 2));
    ASSERT_TRUE(list->tableView->tapRow({0, 0}));
    // One player only is ticked, so removing him later empties the whole cart.
    settle();
    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleasablePlayersController.releaseButton"));
    settle();
    auto cart = shown<MarketsPlayStandardReleaseCartController>();
    ASSERT_TRUE(cart);
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.2);
        return labelText(cart->summaryView->creditsLabel) == "40";
    }));
    auto row = rows<MarketsPlayRosterPurchaseCartCell>(*cart->tableView);
    ASSERT_EQ(row.size(), 1u);
    typePrice(*row[0], "2");
    settle();
    answerMarket(releasePath, R"({"code":"R1"})", 400);
    ASSERT_TRUE(driver().tap("MarketsPlayStandardReleaseCartController.releaseButton"));
    ASSERT_TRUE(pumpUntil([&] { return toastText() == "Svincolo rifiutato"; }));
    // A successful release would have taken the cart away by now.
    settle(4);
    ASSERT_TRUE(shown<MarketsPlayStandardReleaseCartController>()) << "a failure keeps the cart";
    EXPECT_EQ(rows<MarketsPlayRosterPurchaseCartCell>(*cart->tableView)[0]->playerValueTextField->text(), "2");

    // The row's button removes the player from the selection shared with the tab. One tap
    // therefore has to show the cart's placeholder, turn its button off and untick him in the list
    // behind.
    ASSERT_TRUE(rows<MarketsPlayRosterPurchaseCartCell>(*cart->tableView)[0]->tappableButton->tap());
    settle();
    EXPECT_EQ(labelText(cart->emptyView->label), "Nessun calciatore da svincolare");
    EXPECT_FALSE(cart->releaseButton->isEnabled());
    EXPECT_TRUE(list->viewModel->selectedPlayers.value().empty()) << "the tab's selection empties with it";
}

} // namespace
} // namespace drovo::test
