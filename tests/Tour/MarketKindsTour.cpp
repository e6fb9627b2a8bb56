// The demo league's markets that move money at once, through the console:
// the quotation market buys at quotation, the token market buys a player for
// the matchday, the hidden-releases market marks a player for release in
// secret, and the administrator's roster market assigns a free agent to a
// team and releases him again; each result read in the market's movements,
// the roster and the credits the screens show.
#include "MarketsTourSupport.hpp"

namespace drovo::tour {

// Adds nothing to the base fixture. Each test reads its starting figures from book() or from the
// screen before it acts, then checks the result both in the book and on the screens, so the
// expectations are differences and not fixed amounts of the sample league.
class MarketKindsTour : public MarketsTourTest {};

TEST_F(MarketKindsTour, TheQuotationMarketBuysAtQuotationAndTheHubShowsTheNewCredits) {
    login();
    // Copied before the purchase, since the book's figure changes with it. With 100 credits and a
    // quotation of 12, the book and the reopened hub must both read 88.
    const int credits = book().credits(userTeam());
    auto hub = openMarket("Mercato a quotazione");
    EXPECT_FALSE(hub.showsError()) << hub.text;
    EXPECT_EQ(numberOn(hub, "MarketsPlaySummaryView.creditsLabel"), credits) << hub.text;

    auto agents = openTab("Acquista");
    // No player is named in the test: firstShown picks one who is a free agent in the book and
    // also on the screen, because the tap below goes by the name shown. Zero means that none was
    // found, so the test stops before tapping.
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << "the free agents show by name\n" << agents.text;
    // Read while the player is still a free agent. The cart's value is held against it first, then
    // the credits lost, so a wrong price shows up before the purchase as well as after it.
    const int price = book().quotationOf(player);
    run("tap " + nameOf(player));
    run("tap MarketsPlayQuotationPurchaseController.cartButton");
    auto cart = run("wait 2");
    ASSERT_EQ(cart.name(), "MarketsPlayQuotationPurchaseCartController") << cart.text;
    EXPECT_TRUE(cart.shows(nameOf(player))) << cart.text;
    EXPECT_EQ(numberOn(cart, "MarketsPlayQuotationPurchaseCartCell.playerValue"), price) << cart.text;
    run("tap MarketsPlayQuotationPurchaseCartController.purchaseButton");
    auto bought = run("wait 4");
    EXPECT_FALSE(bought.showsError()) << bought.text;
    EXPECT_TRUE(inRoster(userTeam(), player));
    EXPECT_EQ(book().credits(userTeam()), credits - price) << "the quotation is what the credits lost";

    auto movements = openTab("Movimenti");
    EXPECT_TRUE(movements.shows(nameOf(player))) << "the purchase is among the movements\n" << movements.text;
    // openTab is an argument here, so the tab is already open when scrollUntil starts, and its
    // screen is where the search begins.
    auto release = scrollUntil("MarketsPlayReleasePlayersController.tableView", nameOf(player), openTab("Svincola"));
    EXPECT_TRUE(release.shows(nameOf(player))) << "the bought player is in the roster\n" << release.text;
    // The hub of the market still open shows what the purchase left.
    hub = openTab("Hub");
    EXPECT_EQ(numberOn(hub, "MarketsPlaySummaryView.creditsLabel"), credits - price) << hub.text;
}

TEST_F(MarketKindsTour, TheTokenMarketBuysOnePlayerForTheMatchday) {
    login();
    const int credits = book().credits(userTeam());
    auto hub = openMarket("Mercato a gettoni");
    EXPECT_FALSE(hub.showsError()) << hub.text;
    // Checked before the purchase so that the text's absence afterwards proves a change.
    EXPECT_TRUE(hub.shows("Non hai ancora acquistato calciatori")) << hub.text;
    // Unlike the quotation test, the figures here come from the hub itself. numberOn may find no
    // number, and the ASSERT after each call ends the test before the dereferences below. With 3
    // purchases left at a cost of 5, the hub must later show 2, and the credits must be 5 lower.
    const auto purchasesLeft = numberOn(hub, "MarketsPlayTokenHubStateCell.remainingPurchasesLabel");
    ASSERT_TRUE(purchasesLeft) << hub.text;
    const auto cost = numberOn(hub, "MarketsPlayTokenHubStateCell.costLabel");
    ASSERT_TRUE(cost) << hub.text;

    auto agents = openTab("Acquista");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    run("tap " + nameOf(player));
    auto popup = run("wait 1");
    ASSERT_EQ(popup.name(), "MarketsPlayTokenPurchasePopupController") << popup.text;
    run("tap MarketsPlayTokenPurchasePopupController.purchaseButton");
    auto bought = run("wait 4");
    EXPECT_FALSE(bought.showsError()) << bought.text;
    EXPECT_TRUE(inRoster(userTeam(), player));
    // Ties the cost shown on the hub to what the book really took.
    EXPECT_EQ(book().credits(userTeam()), credits - *cost);

    auto movements = openTab("Movimenti");
    EXPECT_TRUE(movements.shows(nameOf(player))) << movements.text;
    hub = openTab("Hub");
    EXPECT_FALSE(hub.shows("Non hai ancora acquistato calciatori")) << hub.text;
    EXPECT_TRUE(hub.shows(nameOf(player))) << "the hub lists the matchday's purchase\n" << hub.text;
    EXPECT_EQ(numberOn(hub, "MarketsPlayTokenHubStateCell.remainingPurchasesLabel"), *purchasesLeft - 1) << hub.text;
    EXPECT_EQ(numberOn(hub, "MarketsPlayTokenHubStateCell.userCreditsLabel"), credits - *cost) << hub.text;
}

TEST_F(MarketKindsTour, AHiddenReleaseWaitsInTheMarketWhileThePlayerStaysInTheRoster) {
    login();
    const int credits = book().credits(userTeam());
    auto hub = openMarket("Svincoli segreti");
    EXPECT_FALSE(hub.showsError()) << hub.text;

    auto roster = openTab("Svincola");
    // Chosen from the user's own roster this time, since only a player he owns can be released.
    const int player = firstShown(roster, book().roster(userTeam()));
    ASSERT_NE(player, 0) << "the roster shows by name\n" << roster.text;
    run("tap " + nameOf(player));
    run("tap MarketsPlayReleasePlayersController.releaseButton");
    auto confirm = run("wait 1");
    ASSERT_TRUE(confirm.shows("Sei sicuro di voler svincolare i calciatori selezionati?")) << confirm.text;
    // The left button is the one that confirms: the player is expected among the pending releases
    // afterwards.
    run("tap popup.left");
    auto released = run("wait 3");
    EXPECT_FALSE(released.showsError()) << released.text;

    auto pending = openTab("In svincolo");
    EXPECT_TRUE(pending.shows(nameOf(player))) << "the release waits for the market's end\n" << pending.text;
    // Secret until the market closes: the roster and the credits are as they were.
    EXPECT_TRUE(inRoster(userTeam(), player));
    EXPECT_EQ(book().credits(userTeam()), credits);
}

TEST_F(MarketKindsTour, TheAdministratorAssignsAFreeAgentToATeamAndReleasesHim) {
    login();
    const auto& team = rivalTeam();
    // The baseline is the rival team's, because the administrator's purchase is charged to the
    // team he assigns the player to.
    const int credits = book().credits(team.id);
    auto teams = openFromSideMenu("Rose");
    // Gives the list up to five more seconds and stops as soon as the team shows; the ASSERT below
    // reports a list that never arrives.
    for (int step = 0; step < 5 && !teams.shows(team.name); ++step) teams = run("wait 1");
    ASSERT_TRUE(teams.shows(team.name)) << "the roster market lists the league's teams\n" << teams.text;
    run("tap " + team.name);
    auto agents = run("wait 3");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << agents.text;
    run("tap " + nameOf(player));
    run("tap MarketsPlayRosterPurchaseController.cartButton");
    auto cart = run("wait 2");
    ASSERT_EQ(cart.name(), "MarketsPlayRosterPurchaseCartController") << cart.text;
    // The price is typed by the administrator, not taken from the quotation, so the checks below
    // use 15 itself: 200 credits become 185.
    run("type MarketsPlayRosterPurchaseCartCell.playerValueTextField 15");
    run("tap Fatto");
    run("wait 1");
    run("tap MarketsPlayRosterPurchaseCartController.confirmButton");
    auto assigned = run("wait 4");
    EXPECT_FALSE(assigned.showsError()) << assigned.text;
    EXPECT_TRUE(inRoster(team.id, player));
    EXPECT_EQ(book().credits(team.id), credits - 15) << "the price comes out of the team's credits";

    auto release = scrollUntil("MarketsPlayRosterReleasablePlayersController.tableView", nameOf(player), openTab("Svincola"));
    ASSERT_TRUE(release.shows(nameOf(player))) << "the player is in the team's roster\n" << release.text;
    run("tap " + nameOf(player));
    run("tap MarketsPlayRosterReleasablePlayersController.releaseButton");
    auto releaseCart = run("wait 2");
    // The price field below has the purchase cart's cell name here too, so the screen's name is
    // what tells the two carts apart.
    ASSERT_EQ(releaseCart.name(), "MarketsPlayRosterReleaseCartController") << releaseCart.text;
    // The administrator gives back what the team paid.
    run("type MarketsPlayRosterPurchaseCartCell.playerValueTextField 15");
    run("tap Fatto");
    run("wait 1");
    run("tap MarketsPlayRosterReleaseCartController.confirmButton");
    auto released = run("wait 4");
    EXPECT_FALSE(released.showsError()) << released.text;
    EXPECT_FALSE(inRoster(team.id, player));
    // Back to the baseline only because the same 15 is typed both times; giving back 10 would
    // leave the team 5 short.
    EXPECT_EQ(book().credits(team.id), credits) << "the release value went back to the team";

    // The division's movements: the assignment and the release.
    auto screen = run("back");
    // Steps back until the roster market's home is up, four times at most with the one above, as
    // the movements are opened from there.
    for (int step = 0; step < 3 && screen.name() != "MarketsPlayRosterHomeController"; ++step) screen = run("back");
    auto movements = openTab("Movimenti");
    EXPECT_TRUE(movements.shows(nameOf(player))) << movements.text;
    EXPECT_TRUE(movements.shows(team.name)) << movements.text;
}

} // namespace drovo::tour
