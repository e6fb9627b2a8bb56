// Followed auctions on a real database file, the list's detail pairing,
// and the free agents that may be put up for auction.
#include <gtest/gtest.h>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Objects/MarketsPlaySmartAuctionObject.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs the real repositories and use cases over the fixture's database file and loopback server,
// so the checks see stored keys, emitted values and sent requests. Following is checked from two
// sides: the stored keys count the records, and a live subscription shows what one scope lists.
// The dispatch queue has to run until idle between a change and a look at the live list. The
// network cases register their answers first and then take the first value of the stream. The
// auctionable-player rule is called directly with hand-built rounds and a pinned server clock.
class MarketsSmartAuctionStoreTest : public MarketsSmartAuctionTest {
protected:
    // Player, team and the ending a minute ahead are the same for every auction, so the tests tell
    // records apart by the identifier and the scope passed beside it.
    static MarketsPlaySmartAuction storeAuction(const std::string& id) {
        MarketsPlaySmartAuction auction;
        auction.id = id;
        auction.playerId = 9;
        auction.teamId = 5;
        auction.endingDate = fnd::Date::now() + 60;
        return auction;
    }
    // The live list of a scope, as last emitted.
    struct Followed {
        // Each emitted list is kept in order of arrival, so a test can check the immediate first
        // emission as well as the last one.
        std::vector<std::vector<std::string>> emissions;
        rx::Disposable subscription;
        // Compared as a set, so the order of the identifiers does not matter. The result is also
        // empty when nothing was emitted at all, which is why the first test checks the number of
        // emissions too.
        std::set<std::string> latest() const {
            return emissions.empty() ? std::set<std::string>{}
                                     : std::set<std::string>(emissions.back().begin(), emissions.back().end());
        }
    };
    Followed follow(std::int64_t user, std::int64_t league, const std::string& market, const std::string& division) {
        Followed followed;
        followed.subscription =
            store.favouriteAuctionIds(user, league, market, division)
                .subscribe([&emissions = followed.emissions](const std::vector<std::string>& ids) { emissions.push_back(ids); });
        return followed;
    }
    // The two role lists are filled separately because the rule under test reads one or the other,
    // depending on its Velandra flag.
    static MarketsPlayGenericFreeAgent storeAgent(std::int64_t id, std::vector<MarketsPlayerRole> classic,
                                                  std::vector<MarketsPlayerRole> velandra) {
        MarketsPlayGenericFreeAgent agent;
        agent.id = id;
        agent.classicRoles = std::move(classic);
        agent.velandraRoles = std::move(velandra);
        return agent;
    }

    RealmMarketsPlaySmartAuctionListPersistanceRepository store;
};

} // namespace

TEST_F(MarketsSmartAuctionStoreTest, FollowingIsKeptPerScopeAndLive) {
    auto scope = follow(3, 12, "m1", "A");
    ASSERT_EQ(scope.emissions.size(), 1u) << "the current list at once";
    EXPECT_TRUE(scope.emissions[0].empty());

    store.addFavourite(storeAuction("a1"), 3, 12, "m1", "A");
    store.addFavourite(storeAuction("a1"), 3, 12, "m1", "A");
    // The record is stored without this wait, as the logout test shows by counting keys right
    // after adding. The idle run is for the live list, which is told of the change later.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(scope.latest(), (std::set<std::string>{"a1"}));
    EXPECT_EQ(storedKeys(MarketsPlaySmartAuctionObject::className).size(), 1u) << "following twice keeps one record";

    // The same identifier elsewhere is another record, listed only there.
    store.addFavourite(storeAuction("a1"), 3, 12, "m1", "B");
    // Together with the line above, each call changes one part of the scope "3, 12, m1, A":
    // division, market, league, then user. A key that left out one of them would merge two records
    // and lower the count below.
    store.addFavourite(storeAuction("a1"), 3, 12, "m2", "A");
    store.addFavourite(storeAuction("a1"), 3, 13, "m1", "A");
    store.addFavourite(storeAuction("a1"), 4, 12, "m1", "A");
    // Parts that would run together ("x1"+"12" and "x11"+"2") stay apart.
    store.addFavourite(storeAuction("x1"), 3, 12, "m1", "A");
    store.addFavourite(storeAuction("x11"), 3, 2, "m1", "A");
    dispatch::TestMode::runUntilIdle();
    // One record from the start, four in the neighbouring scopes and the two lookalikes make 7.
    // The scope's own list gains only "x1", as "x11" was followed in league 2.
    EXPECT_EQ(storedKeys(MarketsPlaySmartAuctionObject::className).size(), 7u);
    EXPECT_EQ(scope.latest(), (std::set<std::string>{"a1", "x1"}));
    auto other = follow(3, 12, "m1", "B");
    EXPECT_EQ(other.latest(), (std::set<std::string>{"a1"}));

    // Removing an auction that was never followed must change nothing. The next call then takes
    // "a1" out of division A, while its twin in division B has to stay listed.
    store.removeFavourite(storeAuction("zz"), 3, 12, "m1", "A");
    store.removeFavourite(storeAuction("a1"), 3, 12, "m1", "A");
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(scope.latest(), (std::set<std::string>{"x1"}));
    EXPECT_EQ(other.latest(), (std::set<std::string>{"a1"}));
    scope.subscription.dispose();
    other.subscription.dispose();
}

// A logout keeps the device's followed auctions (only a new season's full
// reset drops them): the same user finds them again after logging back in.
TEST_F(MarketsSmartAuctionStoreTest, LogoutKeepsTheFollowedAuctions) {
    logIn(5);
    store.addFavourite(storeAuction("a1"), userId, leagueId, "m1", "A");
    // A record of another league, to show that the logout keeps more than the current league's
    // auctions. It counts among the stored keys but must not appear in the list followed below.
    store.addFavourite(storeAuction("a2"), userId, 99, "m1", "A");
    ASSERT_EQ(storedKeys(MarketsPlaySmartAuctionObject::className).size(), 2u);
    UserSessionManager::shared().logout();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(storedKeys(MarketsPlaySmartAuctionObject::className).size(), 2u);
    logIn(5);
    auto scope = follow(userId, leagueId, "m1", "A");
    EXPECT_EQ(scope.latest(), std::set<std::string>{"a1"});
    scope.subscription.dispose();
}

TEST_F(MarketsSmartAuctionStoreTest, TheDetailWaitsForTheRosterAndAbsorbsItsFailure) {
    storeLogin("league", "T");
    auto roster =
        std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1"));
    MarketsPlaySmartAuctionListUseCases useCases(std::make_shared<DefaultMarketsPlaySmartAuctionListNetworkRepository>(),
                                                 std::make_shared<RealmMarketsPlaySmartAuctionListPersistanceRepository>(),
                                                 nullptr, nullptr, std::make_shared<RealmMarketsPlayRepository>(), roster);
    // The detail answers at once and the roster 0.2 seconds later. A pairing that did not wait
    // would give its first value without a roster.
    Route slowRoster(200, {}, R"({"plyrs":[{"id":2,"cpidf":5,"cost":9}]})", "application/json");
    slowRoster.delaySeconds = 0.2;
    server.route(marketPath("v1/smartauction/action/roster/A/m1"), slowRoster);
    answer("v1/smartauction/action/open/detail/A/m1/a7", 200, R"({"id":"a7","tid":5,"cost":30})");
    auto paired = first(useCases.auctionDetail("A", "m1", "a7"));
    ASSERT_TRUE(paired && paired->isSuccess());
    EXPECT_EQ(paired->value().first.winningBid, 30);
    ASSERT_TRUE(paired->value().second);
    EXPECT_EQ(paired->value().second->playersInRoster.size(), 1u);

    // The same path now answers with an error. The detail is still served, so the pair must
    // succeed with its second half empty.
    answer("v1/smartauction/action/roster/A/m1", 500, "");
    auto noRoster = first(useCases.auctionDetail("A", "m1", "a7"));
    ASSERT_TRUE(noRoster && noRoster->isSuccess()) << "the raise still opens";
    EXPECT_FALSE(noRoster->value().second);

    // No detail is registered for "zz". Unlike the roster's failure, the detail's own failure must
    // reach the caller, since there is no auction to show without it.
    auto failed = first(useCases.auctionDetail("A", "m1", "zz"));
    ASSERT_TRUE(failed && failed->isFailure());
}

TEST_F(MarketsSmartAuctionStoreTest, OnlyPlayersOfAnOpenRoundMayBeAuctioned) {
    const auto now = fnd::Date::now();
    // The server clock is set to the same instant the rounds are built from, so the round ending
    // at `now` tests the exact boundary.
    setServerNow(now);
    using R = MarketsPlayerRole;
    MarketsPlaySmartAuctionItem item;
    // Strikers' round ended a day ago, goalkeepers' and midfielders' ends in a day, defenders'
    // ends at this very moment.
    item.rounds = {{now - 86400, {R::Attaccante}}, {now + 86400, {R::Portiere, R::Centrocampista}}, {now, {R::Difensore}}};
    const std::vector<MarketsPlayGenericFreeAgent> classic{storeAgent(1, {R::Portiere}, {}), storeAgent(2, {R::Attaccante}, {}),
                                                           storeAgent(3, {R::Difensore, R::Centrocampista}, {}),
                                                           storeAgent(4, {R::Difensore}, {})};
    // Player 1 has an open round. Player 3 is kept because one open role is enough, although his
    // defender's round is over. Players 2 and 4 have only closed ones.
    auto kept = MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(classic, item, false);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, 1);
    EXPECT_EQ(kept[1].id, 3) << "a round ending now is closed";

    MarketsPlaySmartAuctionItem velandra;
    velandra.rounds = {{now + 60, {R::MOV}}};
    const std::vector<MarketsPlayGenericFreeAgent> players{storeAgent(5, {}, {R::Dc, R::M}), storeAgent(6, {}, {R::Por}),
                                                           storeAgent(7, {}, {})};
    // The single MOV round takes in player 5 with Dc and M, but not player 6, who is Por.
    auto movement = MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(players, velandra, true);
    ASSERT_EQ(movement.size(), 2u);
    EXPECT_EQ(movement[0].id, 5);
    EXPECT_EQ(movement[1].id, 7) << "without a role a Velandra player counts as MOV";
    MarketsPlaySmartAuctionItem closed;
    // With no rounds at all nobody may be auctioned, not even the player without a role who was
    // kept above.
    EXPECT_TRUE(MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(players, closed, true).empty());
}

TEST_F(MarketsSmartAuctionStoreTest, FreeAgentsAndRoundsOfThePurchaseTab) {
    storeLogin("league", "T");
    storePlayer(3, "Tre", "D", 10);
    storePlayer(7, "Sette", "A", 20);
    answer("v1/smartauction/action/freeagency/A/m1", 200, "[7, 999999, 3]");
    answer("v1/smartauction/action/round/A/m1/2/", 200, R"({"id":"r2"})");
    auto repository = std::make_shared<NetworkMarketsPlaySmartAuctionPurchaseRepository>();
    MarketsPlaySmartAuctionPurchaseUseCase useCase(
        repository,
        std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1")));
    auto agents = first(repository->freeAgents("A", "m1", false));
    ASSERT_TRUE(agents && agents->isSuccess());
    ASSERT_EQ(agents->value().size(), 2u);
    EXPECT_EQ(agents->value()[0].id, 7) << "the server's order, unknown players skipped";
    EXPECT_EQ(agents->value()[1].id, 3);

    auto round = first(useCase.getRound("A", "m1", agents->value()[1], false));
    ASSERT_TRUE(round && round->isSuccess());
    EXPECT_EQ(round->value().roundId, "r2");
    // Taken after the successful round request, so the comparison below shows that the missing
    // role is refused before the network is used.
    const auto sentBefore = server.requestCount();
    auto roleless = first(useCase.getRound("A", "m1", MarketsPlayGenericFreeAgent{}, false));
    ASSERT_TRUE(roleless && roleless->isFailure());
    EXPECT_EQ(roleless->error().domain(), "Giocatore senza ruolo");
    EXPECT_EQ(roleless->error().code(), 0);
    EXPECT_EQ(server.requestCount(), sentBefore) << "nothing asked";

    // No roster answer is registered in this test, so the load fails. The stream must still give a
    // value, an empty one, instead of an error.
    auto roster = first(marketsPlayKindBidRosterInfo(*useCase.rosterRepository));
    ASSERT_TRUE(roster);
    EXPECT_FALSE(*roster) << "a failed roster is none";
}

TEST_F(MarketsSmartAuctionStoreTest, TheAnswersMappingReadsPlayersAsTheSharedFreeAgentDoes) {
    logIn(5, std::nullopt, 2);
    storeOptions(21, false);
    storePlayer(3, "Tre", "D", 10, "Dc;B");
    storePlayer(7, "Sette", "A", 20, "A;Pc", 0, 19);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    for (bool velandra : {false, true}) {
        // Identifier 44 has no stored player and is dropped, while 7 stays ahead of 3 as given.
        // Each result must equal the free agent built straight from the database row, under both
        // role systems.
        auto mapped = NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents({7, 44, 3}, velandra);
        ASSERT_EQ(mapped.size(), 2u);
        EXPECT_EQ(mapped[0], MarketsPlayGenericFreeAgent(*realm->object<RLM_Calciatori>(odb::PropertyValue(7)), velandra));
        EXPECT_EQ(mapped[1], MarketsPlayGenericFreeAgent(*realm->object<RLM_Calciatori>(odb::PropertyValue(3)), velandra));
    }
    EXPECT_TRUE(NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents({}, false).empty());
}
