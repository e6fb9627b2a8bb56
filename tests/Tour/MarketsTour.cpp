// The demo league's markets through the console: a market's hub opens from
// the side menu's markets list, and a purchase shows in the market's
// movements, in the roster and in the credits a next cart starts from.
#include <algorithm>
#include <optional>
#include <regex>

#include "SampleBackend/Markets.hpp"
#include "TourSupport.hpp"

namespace drovo::tour {
namespace markets_tour_detail {

// The first whole number in the quoted text of the first shown line holding `piece`.
std::optional<int> numberOn(const Screen& screen, const std::string& piece) {
    static const std::regex number(R"re("[^"]*?(-?[0-9]+)[^"]*")re");
    for (const auto& line : screen.linesWith(piece)) {
        std::smatch found;
        if (std::regex_search(line, found, number)) return std::stoi(found[1]);
    }
    return std::nullopt;
}

} // namespace markets_tour_detail

using markets_tour_detail::numberOn;

class MarketsTour : public TourTest {
protected:
    sample::MarketBook book() {
        return sample::MarketBook(backend().season(), *backend().season().league(7), backend().state().snapshot(),
                                  backend().marketAnchor(), true);
    }
    static constexpr int userTeam = 70;
    bool inRoster(int player) {
        const auto roster = book().roster(userTeam);
        return std::find(roster.begin(), roster.end(), player) != roster.end();
    }
    const std::string& nameOf(int player) { return backend().season().player(player)->name; }

    // From the side menu's markets list into the market's hub.
    Screen openMarket(const std::string& title) {
        openFromSideMenu("Mercati");
        // The list shows once its first page has arrived.
        auto list = waitFor(title, 10);
        EXPECT_TRUE(list.shows(title)) << list.text;
        run("tap " + title);
        return run("wait 3");
    }
    Screen openTab(const std::string& tab) {
        run("tap " + tab);
        return run("wait 3");
    }
    // The first of the players that the screen shows by a name no other
    // player of the season bears (a tap by name must reach that one); 0 for none.
    int firstShown(const Screen& screen, const std::vector<int>& players) {
        for (int id : players) {
            const auto& all = backend().season().players();
            const auto namesakes = std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.name == nameOf(id); });
            if (namesakes == 1 && screen.shows(nameOf(id))) return id;
        }
        return 0;
    }
};

TEST_F(MarketsTour, TheStandardMarketBuysAndReleasesWithinTheCredits) {
    login();
    const int credits = book().credits(userTeam);
    auto hub = openMarket("Mercato di settembre");
    EXPECT_FALSE(hub.showsError()) << hub.text;
    EXPECT_TRUE(hub.shows("Mercato di settembre")) << hub.text;

    auto agents = openTab("Acquista");
    const int player = firstShown(agents, book().freeAgents());
    ASSERT_NE(player, 0) << "the free agents show by name\n" << agents.text;
    run("tap " + nameOf(player));
    auto cart = run("tap MarketsPlayStandardPurchaseController.cartButton");
    cart = run("wait 2");
    ASSERT_EQ(cart.name(), "MarketsPlayStandardPurchaseCartController") << cart.text;
    EXPECT_TRUE(cart.shows(nameOf(player))) << cart.text;
    run("type MarketsPlayStandardPurchaseCartCell.playerValueTextField 12");
    // The price counts once the keyboard's bar ends the editing.
    run("tap Fatto");
    // The roster strip with the cart: the roster and the player chosen, role by role.
    auto strip = [](const Screen& screen) {
        std::vector<std::string> counts;
        for (const char* slot : {"first", "second", "third", "fourth"})
            for (auto& text : screen.textsOf(std::string("MarketsPlayRosterSummaryView.") + slot + "RolePlayersNumbersLabel"))
                counts.push_back(std::move(text));
        return counts;
    };
    const auto withCart = strip(run("wait 1"));
    ASSERT_EQ(withCart.size(), 4u) << run("dump").text;
    run("tap MarketsPlayStandardPurchaseCartController.purchaseButton");
    // Read as the purchase ends, before the cart closes (its success toast
    // lasts over 3 s of the program's clock): in small steps of that clock
    // until it shows the new credits, its strip then showing the roster after
    // the purchase beside them.
    std::optional<std::vector<std::string>> afterPurchase;
    for (int step = 0; step < 250 && !afterPurchase; ++step) {
        const auto now = run("wait 0.01");
        if (now.name() != "MarketsPlayStandardPurchaseCartController") break;
        if (numberOn(now, "MarketsPlaySummaryView.creditsLabel") == credits - 12) afterPurchase = strip(now);
    }
    ASSERT_TRUE(afterPurchase) << "the cart never showed the new credits";
    EXPECT_EQ(*afterPurchase, withCart);
    auto bought = run("wait 4");
    EXPECT_FALSE(bought.showsError()) << bought.text;
    EXPECT_TRUE(inRoster(player));
    EXPECT_EQ(book().credits(userTeam), credits - 12) << "the price is what the credits lost";

    auto movements = openTab("Movimenti");
    EXPECT_TRUE(movements.shows(nameOf(player))) << "the purchase is among the movements\n" << movements.text;
    auto release = openTab("Svincola");
    // The roster runs past the screen: scrolled down until the player shows.
    for (int step = 0; step < 10 && !release.shows(nameOf(player)); ++step) {
        run("scroll MarketsPlayStandardReleasablePlayersController.tableView 600");
        release = run("wait 1");
    }
    EXPECT_TRUE(release.shows(nameOf(player))) << "the bought player is in the roster\n" << release.text;
    // The market's hub shows what is left, without the market being opened again.
    auto hub2 = openTab("Hub");
    EXPECT_EQ(numberOn(hub2, "MarketsPlaySummaryView.creditsLabel"), credits - 12) << "the hub shows the new budget\n"
                                                                                   << hub2.text;

    // The market opened again from the list: a next cart, still without
    // prices, sets out from the new budget.
    auto screen = run("back");
    for (int step = 0; step < 4 && screen.name() != "MarketsListContainerController"; ++step) screen = run("back");
    ASSERT_EQ(screen.name(), "MarketsListContainerController") << screen.text;
    run("tap Mercato di settembre");
    run("wait 3");
    agents = openTab("Acquista");
    const int next = firstShown(agents, book().freeAgents());
    ASSERT_NE(next, 0) << agents.text;
    run("tap " + nameOf(next));
    run("tap MarketsPlayStandardPurchaseController.cartButton");
    cart = run("wait 2");
    ASSERT_EQ(cart.name(), "MarketsPlayStandardPurchaseCartController") << cart.text;
    const auto shown = numberOn(cart, "MarketsPlaySummaryView.creditsLabel");
    ASSERT_TRUE(shown) << "the cart shows the credits\n" << cart.text;
    EXPECT_EQ(*shown, credits - 12) << "the credits shown are the new budget";
}

} // namespace drovo::tour
