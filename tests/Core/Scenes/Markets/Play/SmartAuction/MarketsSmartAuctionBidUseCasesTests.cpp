// The bid use cases on a loopback markets host: the opening and raise bodies
// and paths, the round of a player's first role, and the players the user may
// promise for release.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Adds a stored login to the smart auction fixture and builds the use cases for league "A" and
// market "m1". These two ids are the ones that turn up in each request path below, and in the
// paths the answers are set on.
class MarketsSmartAuctionBidUseCasesTest : public MarketsSmartAuctionTest {
protected:
    void SetUp() override {
        // gtest calls only this override, so the base set-up has to be called by hand, before the
        // login is added.
        MarketsSmartAuctionTest::SetUp();
        storeLogin("league", "T");
    }

    // The roster is bound to its league and market here, which is why releasablePlayers() takes no
    // arguments.
    std::shared_ptr<MarketsPlayRosterRepository> bidRoster() const {
        return std::make_shared<MarketsPlayRosterRepository>(
            std::make_shared<const MarketsPlaySmartAuctionRosterService>("A", "m1"));
    }
    // The last dependency stays null: these tests use only the repository's createAuction,
    // getRound and releasablePlayers, and get their results without it.
    MarketsPlayCreateBidUseCases bidUseCases() const {
        return MarketsPlayCreateBidUseCases(std::make_shared<DefaultMarketsPlayCreateBidRepository>(), bidRoster(),
                                            std::make_shared<RealmMarketsPlayRepository>(), nullptr);
    }
};

// Release value and cost are set apart so that a test can tell which of the two is sent.
MarketsPlayReleasablePlayer bidUseCasesReleasable(std::int64_t id, std::int64_t releaseValue, std::int64_t cost) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.releaseValue = releaseValue;
    player.cost = cost;
    return player;
}

} // namespace

TEST_F(MarketsSmartAuctionBidUseCasesTest, OpeningAndRaiseSendTheirBodies) {
    answer("v1/smartauction/action/open/A/m1/", 200, R"({"id":"a9","tid":5,"cost":20})");
    answer("v1/smartauction/action/raise-bid/A/m1/", 200, R"({"id":"a7","tid":5,"pid":101,"cost":31})");
    auto useCases = bidUseCases();
    // 12 and 40 differ on purpose of the check below: a 12 in the body can only be the release
    // value.
    const auto promise = bidUseCasesReleasable(55, 12, 40);
    // The request's arguments land in the body as plyr.id 101, plyr.cost 15, abid 20 and rndid
    // "r3"; the promise becomes plyrf.
    auto opened =
        first(useCases.repository->createAuction("A", "m1", marketsPlaySmartAuctionCreateRequest(101, 15, 20, "r3", promise)));
    ASSERT_TRUE(opened && opened->isSuccess());
    // The two absent values are treated differently: a missing automatic bid is still sent, as
    // abid 0, while a missing promise leaves its key out.
    auto unpromised = first(useCases.repository->createAuction(
        "A", "m1", marketsPlaySmartAuctionCreateRequest(101, 15, std::nullopt, "r3", std::nullopt)));
    ASSERT_TRUE(unpromised && unpromised->isSuccess());

    NetworkMarketsPlaySmartAuctionRaiseRepository raise;
    auto raised = first(raise.raise("A", "m1", marketsPlaySmartAuctionRaiseRequest(101, 31, 0, "a7", std::nullopt)));
    ASSERT_TRUE(raised && raised->isSuccess());
    // The reply's id, tid and cost are read into id, teamId and winningBid.
    EXPECT_EQ(raised->value().id, "a7");
    EXPECT_EQ(raised->value().teamId, 5);
    EXPECT_EQ(raised->value().winningBid, 31);

    // This is a copy taken before the refused opening further down, so it holds just the three
    // requests made so far.
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/smartauction/action/open/A/m1/");
    // The bodies are compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(sent[0].body, R"({"abid":20,"plyr":{"id":101,"cost":15},"rndid":"r3","plyrf":{"id":55,"cost":12}})")
        << "the promise carries the release value, not the cost";
    EXPECT_EQ(sent[1].body, R"({"abid":0,"plyr":{"id":101,"cost":15},"rndid":"r3"})") << "no promise, no key";
    EXPECT_EQ(sent[2].path, "/ms/market/v1/smartauction/action/raise-bid/A/m1/");
    EXPECT_EQ(sent[2].body, R"({"abid":0,"plyr":{"id":101,"cost":31},"auid":"a7"})");

    // A refusal reaches the caller with the server's code readable.
    answer("v1/smartauction/action/open/A/m1/", 400, R"({"code":"AB033","message":"round"})");
    auto refused = first(useCases.repository->createAuction(
        "A", "m1", marketsPlaySmartAuctionCreateRequest(101, 15, std::nullopt, "r3", std::nullopt)));
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_TRUE(MarketsPlayCreateBidRules::meansRoundChanged(refused->error()))
        << MarketsPlayCreateBidRules::errorCodeText(refused->error());
}

TEST_F(MarketsSmartAuctionBidUseCasesTest, RoundOfTheFirstRoleInTheLeaguesSystem) {
    // The path ends in the role's raw value: 2 is Difensore, and 9 below is Dc. Different round
    // ids show which of the two paths was asked.
    answer("v1/smartauction/action/round/A/m1/2/", 200, R"({"id":"r2","eDate":"202403101200"})");
    answer("v1/smartauction/action/round/A/m1/9/", 200, R"({"id":"rv"})");
    auto useCases = bidUseCases();
    MarketsPlayGenericFreeAgent agent;
    agent.id = 101;
    // Two roles in each list show that the first one decides and the second is not asked for.
    agent.classicRoles = {MarketsPlayerRole::Difensore, MarketsPlayerRole::Centrocampista};
    agent.velandraRoles = {MarketsPlayerRole::Dc, MarketsPlayerRole::M};
    // The last argument picks the role system: false reads classicRoles, true reads velandraRoles.
    auto classic = first(useCases.getRound("A", "m1", agent, false));
    ASSERT_TRUE(classic && classic->isSuccess());
    EXPECT_EQ(classic->value().roundId, "r2");
    auto velandra = first(useCases.getRound("A", "m1", agent, true));
    ASSERT_TRUE(velandra && velandra->isSuccess());
    EXPECT_EQ(velandra->value().roundId, "rv");
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].path, "/ms/market/v1/smartauction/action/round/A/m1/" + std::to_string(toRaw(MarketsPlayerRole::Dc)) + "/");

    // He has a classic role but none in the system asked for; the classic one is not used in its
    // place.
    MarketsPlayGenericFreeAgent roleless;
    roleless.classicRoles = {MarketsPlayerRole::Difensore};
    auto failed = first(useCases.getRound("A", "m1", roleless, true));
    ASSERT_TRUE(failed && failed->isFailure());
    // This error is made on the device, with code 0, since no request leaves.
    EXPECT_EQ(failed->error().domain(), "Giocatore senza ruolo");
    EXPECT_EQ(failed->error().code(), 0);
    EXPECT_EQ(server.requestCount(), 2u) << "nothing asked without a role";
}

TEST_F(MarketsSmartAuctionBidUseCasesTest, ReleasablePlayersOfTheRoster) {
    // Only players 1 and 2 are stored, so id 77 in the roster below finds no match.
    storePlayer(1, "Uno", "P", 10);
    storePlayer(2, "Due", "D", 10);
    answer("v1/smartauction/action/roster/A/m1", 200,
           R"({"plyrs":[{"id":2,"cpidf":5,"cost":9},{"id":77,"cpidf":1,"cost":1},{"id":1,"cpidf":3,"cost":4}]})");
    auto listed = first(bidUseCases().releasablePlayers());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2u) << "a player not stored is skipped";
    // The list keeps the roster's order, 2 before 1, not the order of storing or of the ids.
    EXPECT_EQ((*listed)[0].playerModel.id, 2);
    // The release value comes from cpidf. The roster's own cost, 9 for this player, is not taken
    // over, and the field stays 0.
    EXPECT_EQ((*listed)[0].releaseValue, 5);
    EXPECT_EQ((*listed)[0].cost, 0);
    EXPECT_EQ((*listed)[1].playerModel.id, 1);

    // The raise flow reads the same roster, so both flows must offer the same players.
    MarketsPlaySmartAuctionRaiseUseCases raise(std::make_shared<NetworkMarketsPlaySmartAuctionRaiseRepository>(), nullptr,
                                               std::make_shared<NetworkMarketsPlaySmartAuctionRepository>(), bidRoster());
    auto same = first(raise.releasablePlayers());
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, *listed);

    // A failure comes out as an empty list and not as an error, so a caller can't tell it from a
    // roster with nobody to release.
    answer("v1/smartauction/action/roster/A/m1", 500, "");
    auto none = first(bidUseCases().releasablePlayers());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty()) << "a failed roster lists nobody";
}
