// The markets' scenarios through the program's console: a smart auction whose
// auctions have ended, and bids that ask a release promise.
#include "MarketsTourSupport.hpp"

#include <string>

#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace {

sample::SampleBackend::Options scenario(const std::string& name) {
    sample::SampleBackend::Options options;
    options.scenario = name;
    return options;
}

class ClosedAuctionTour : public MarketsTourTest {
protected:
    ClosedAuctionTour() : MarketsTourTest(scenario(sample::scenarios::closedAuction)) {}

    // The player of the scenario's auction that the user won.
    int wonPlayer() {
        const auto ledger = book();
        for (const auto& market : ledger.markets())
            if (market.value("mType", 0) == static_cast<int>(sample::MarketKind::smartAuction))
                for (const auto& auction :
                     ledger.data(market.value("id", std::string())).value("auctions", nlohmann::json::array()))
                    if (auction.value("id", std::string()) == "a-ended-1") return auction.value("pid", 0);
        return 0;
    }
};

class PromisesTour : public MarketsTourTest {
protected:
    PromisesTour() : MarketsTourTest(scenario(sample::scenarios::promises)) {}
};

// The auctions that ended before the program started are assigned: the one
// the user won shows among the movements, its detail opens, and the player is
// on the user's roster.
TEST_F(ClosedAuctionTour, TheEndedAuctionsShowAmongTheMovementsWithTheirDetail) {
    const int player = wonPlayer();
    ASSERT_NE(player, 0);
    login();
    openMarket("Asta smart");
    auto movements = openTab("Movimenti");
    for (int i = 0; i < 5 && !movements.shows(nameOf(player)); ++i) movements = run("wait 1");
    ASSERT_TRUE(movements.shows(nameOf(player))) << movements.text;
    EXPECT_TRUE(inRoster(userTeam(), player));
    run("tap " + nameOf(player));
    const auto detail = run("wait 2");
    EXPECT_EQ(detail.name(), "MarketsPlaySmartAuctionMovementsAuctionDetailController") << detail.text;
    EXPECT_TRUE(detail.shows(nameOf(player))) << detail.text;
}

// With promises on, a new auction's sheet asks which player the user would release.
TEST_F(PromisesTour, ANewAuctionAsksAReleasePromise) {
    login();
    openMarket("Asta smart");
    run("tap Apri");
    const auto offered = run("wait 2");
    const auto names = offered.linesWith("MarketsPlayGenericPurchaseCell.nameLabel");
    ASSERT_FALSE(names.empty()) << offered.text;
    const auto quote = names.front().find('"');
    run("tap " + names.front().substr(quote + 1, names.front().find('"', quote + 1) - quote - 1));
    const auto sheet = run("wait 2");
    ASSERT_EQ(sheet.name(), "MarketsPlayCreateBidController") << sheet.text;
    EXPECT_FALSE(sheet.linesWith("MarketsPlayReleasePromiseView").empty()) << sheet.text;
    run("tap MarketsPlayReleasePromiseView.buttonContainer");
    EXPECT_EQ(run("wait 2").name(), "MarketsPlayReleasePromiseListController");
}

} // namespace
} // namespace drovo::tour
