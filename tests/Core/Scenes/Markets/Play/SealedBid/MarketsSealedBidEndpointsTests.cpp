// The sealed-bid requests on a loopback markets host: paths, methods and
// bodies; only a `true` answer is a success; the free agents joined with the
// stored players; identifiers kept to one path segment.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {
namespace {

// Calls the repositories and services directly, with no screen, and compares the requests the host
// received and the results handed back with what each canned answer should give. firstValue()
// yields an optional, so a test first checks that a value came at all and then whether it is a
// success or a failure. The offer, release and purchase repositories deliver failures as values in
// a Result, while the item's repository ends in an error that the first test converts. Where
// nothing may be sent, the host's request count is compared before and after.
class MarketsSealedBidEndpoints : public MarketsSealedBidTest {
protected:
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        // Refusals carry this text as their error's domain(), so the tests can compare it word for
        // word.
        fnd::LocalizationTable::main().addTexts({{"general.error", "Si è verificato un errore"}});
    }
    static MarketsPlayReleasablePlayer release(std::int64_t id, std::int64_t value) {
        MarketsPlayReleasablePlayer player;
        player.playerModel.id = id;
        player.releaseValue = value;
        // Different from every release value used here, so a body built from the cost instead
        // would show 99.
        player.cost = 99;
        return player;
    }
    // Always the same bid, 30 for player 101. The promised player goes in with his id and release
    // value, and without a promise plyrf stays unset.
    static MarketsPlaySealedBidOfferRequest offerRequest(std::optional<MarketsPlayReleasablePlayer> promise = std::nullopt) {
        MarketsPlaySealedBidOfferRequest request;
        request.plyr = {101, 30};
        if (promise)
            request.plyrf = MarketsPlaySmartAuctionCreateReleasedPlayerRequest{promise->playerModel.id, promise->releaseValue};
        return request;
    }
};

TEST_F(MarketsSealedBidEndpoints, TheItemIsAskedByDivisionAndMarketAndAFailedDecodingGivesNoItem) {
    auto load = [&](const std::string& marketId) {
        using Loaded = fnd::Result<MarketsPlaySealedBidItem>;
        // The item arrives as a plain value and a failure as an error event. Both are mapped to a
        // Result, so firstValue() has something to return in either case.
        return firstValue(NetworkMarketsPlaySealedBidRepository()
                              .getItem("A", marketId)
                              .map([](const MarketsPlaySealedBidItem& item) { return Loaded(item); })
                              .catchError([](const fnd::Error& error) { return rx::Observable<Loaded>::just(Loaded(error)); }));
    };
    answerMarket("v1/sealedbid/action/A/m1", R"({"budg":40,"mkt":{"id":"m1","rnds":[]}})");
    auto loaded = load("m1");
    ASSERT_TRUE(loaded && loaded->isSuccess());
    EXPECT_EQ(loaded->value().remainingCredits, 40);
    EXPECT_EQ(server.requests().back().method, "GET");

    // An empty rnds list decodes, as m1 shows. This answer has neither rnds nor budg, and the load
    // fails as a whole instead of giving a half-filled item.
    answerMarket("v1/sealedbid/action/A/m2", R"({"mkt":{"id":"m2"}})");
    auto failed = load("m2");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isFailure()) << "a market without rounds";
}

TEST_F(MarketsSealedBidEndpoints, AnOfferPostsThePlayerAndAmountAndOnlyTrueSucceeds) {
    const DefaultMarketsPlaySealedBidOfferRepository repository;
    // The path ends in a slash because a new offer has no envelope id yet; a deletion puts the id
    // in that place.
    answerMarket("v1/sealedbid/action/bid/A/m1/", "true");
    auto sent = firstValue(repository.sendOffer("A", "m1", offerRequest()));
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->isSuccess());
    auto request = requestsTo(marketPath("v1/sealedbid/action/bid/A/m1/"));
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].method, "POST");
    EXPECT_EQ(request[0].body, R"({"plyr":{"id":101,"cost":30}})") << "no promise, no \"plyrf\"";
    EXPECT_FALSE(request[0].hasHeader("state")) << "a change never sends a stored state";

    // Answers the same path differently from here on. A readable "false" is a refusal, not a
    // decoding error, yet the caller gets a failure all the same.
    answerMarket("v1/sealedbid/action/bid/A/m1/", "false");
    auto refused = firstValue(repository.sendOffer("A", "m1", offerRequest(release(55, 12))));
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->isFailure());
    EXPECT_EQ(refused->error().domain(), "Si è verificato un errore");
    EXPECT_EQ(server.requests().back().body, R"({"plyr":{"id":101,"cost":30},"plyrf":{"id":55,"cost":12}})");
}

TEST_F(MarketsSealedBidEndpoints, ADeletionNamesTheEnvelopeAndIsNeverSentWithoutIt) {
    const DefaultMarketsPlaySealedBidOfferRepository repository;
    answerMarket("v1/sealedbid/action/bid/A/m1/b9", "true");
    auto deleted = firstValue(repository.deleteOffer("A", "m1", "b9"));
    ASSERT_TRUE(deleted && deleted->isSuccess());
    EXPECT_EQ(server.requests().back().method, "DELETE");

    // With an empty id the path would be the one that new offers are posted to, so the repository
    // has to fail before it builds a request.
    const auto before = server.requestCount();
    auto unnamed = firstValue(repository.deleteOffer("A", "m1", ""));
    ASSERT_TRUE(unnamed && unnamed->isFailure());
    EXPECT_EQ(unnamed->error().domain(), "Si è verificato un errore");
    // Gives a request sent by mistake time to arrive; compared at once, the count could miss it.
    settle();
    EXPECT_EQ(server.requestCount(), before) << "nothing sent";

    answerMarket("v1/sealedbid/action/bid/A/m1/b8", "false");
    auto refused = firstValue(repository.deleteOffer("A", "m1", "b8"));
    ASSERT_TRUE(refused && refused->isFailure());
}

TEST_F(MarketsSealedBidEndpoints, AReleasePostsEachPlayerWithHisReleaseValue) {
    const MarketsPlaySealedBidReleasePlayersRepository repository;
    answerMarket("v1/sealedbid/purchases/freeagency/A/m1", "true");
    auto released = firstValue(repository.releasePlayers({release(55, 12), release(56, 8)}, "A", "m1"));
    ASSERT_TRUE(released && released->isSuccess());
    EXPECT_EQ(server.requests().back().method, "POST");
    // The list goes out as a bare array in the order given, with the release values 12 and 8.
    EXPECT_EQ(server.requests().back().body, R"([{"id":55,"cost":12},{"id":56,"cost":8}])");

    answerMarket("v1/sealedbid/purchases/freeagency/A/m1", "false");
    auto refused = firstValue(repository.releasePlayers({release(55, 12)}, "A", "m1"));
    ASSERT_TRUE(refused && refused->isFailure());
}

TEST_F(MarketsSealedBidEndpoints, TheFreeAgentsOfARoundAreTheStoredOnesInTheAnswersOrder) {
    logIn(1);
    // Stored in the opposite order to the answer's, so a list sorted by the store would put 101
    // first and fail.
    storePlayer(101, "Rossi", "D", 20);
    storePlayer(103, "Bianchi", "A", 30);
    answerMarket("v1/sealedbid/action/freeagency/A/m1/r1",
                 R"([{"id":103,"ibid":true},{"id":102,"ibid":true},{"ibid":true},{"id":101,"ibid":null}])");
    auto agents = firstValue(NetworkMarketsPlaySealedBidPurchaseRepository().getFreeAgents("A", "m1", "r1", false));
    ASSERT_TRUE(agents && agents->isSuccess());
    const auto& list = agents->value();
    ASSERT_EQ(list.size(), 2u) << "102 is not stored, a record without id matches nobody";
    EXPECT_EQ(list[0].id, 103);
    EXPECT_TRUE(list[0].isAlreadyInBid);
    EXPECT_EQ(list[1].id, 101);
    EXPECT_FALSE(list[1].isAlreadyInBid) << "null is no envelope";
    EXPECT_TRUE(list[1].isPurchasable);
    EXPECT_FALSE(list[1].availabilityIndex);
}

TEST_F(MarketsSealedBidEndpoints, TheExistingOfferPathEndsInTheRoundsEndInTwelveUtcDigits) {
    // Rome is an hour ahead of UTC on this date, so an end written in local time would give
    // 202403092105 and miss the answered path.
    fnd::TimeZone::setCurrent(*fnd::TimeZone::named("Europe/Rome"));
    // 2024-03-09 20:05 UTC.
    const auto end = fnd::Date::fromTimeIntervalSince1970(1710014700);
    answerMarket("v1/sealedbid/action/open/A/m1/101/202403092005",
                 R"({"bids":{"id":"b7","cost":30,"pidf":512,"cpidf":12},"ibid":true})");
    auto found = firstValue(NetworkMarketsPlaySealedBidPurchaseRepository().getExistingOffer("A", "m1", 101, end));
    // The zone is set for the whole process. It is put back before the assertions, because a
    // failed ASSERT leaves the test at once and would leave Rome in place for the tests after it.
    fnd::TimeZone::setCurrent(std::nullopt);
    ASSERT_TRUE(found && found->isSuccess());
    ASSERT_TRUE(found->value().bids);
    EXPECT_EQ(found->value().bids->id, "b7");
    EXPECT_EQ(found->value().bids->cost, 30);

    // This call runs with the zone put back and still needs the same twelve digits, so they don't
    // depend on the current zone.
    answerMarket("v1/sealedbid/action/open/A/m1/102/202403092005", R"({"bids":{"cost":"30"}})");
    auto wrongType = firstValue(NetworkMarketsPlaySealedBidPurchaseRepository().getExistingOffer("A", "m1", 102, end));
    ASSERT_TRUE(wrongType);
    EXPECT_TRUE(wrongType->isFailure()) << "a text where a number belongs fails the whole answer";
}

TEST_F(MarketsSealedBidEndpoints, IdentifiersStayOneSegmentAndDotSegmentsFailUnsent) {
    // Unescaped, the slash would split the market's id into two segments and the question mark
    // would start a query.
    EXPECT_EQ(MarketsPlaySealedBidListService("A", "m/1", "r?1").path(), "v1/sealedbid/action/open/A/m%2F1/r%3F1");
    // This service takes the market before the division, the reverse of the list's service, though
    // both paths put the division first. An unescaped & would end lastId at "a" and start another
    // parameter.
    EXPECT_EQ(MarketsPlaySealedBidMovementsService("m1", "A", std::string("a&b")).path(),
              "v1/sealedbid/purchases/closed/A/m1?lastId=a%26b");

    const auto before = server.requestCount();
    // Escaping leaves dots as they are, and a ".." segment would make the path climb to the one
    // above, so the id is refused outright. The 404 is made locally, as the unchanged request
    // count shows.
    auto dots = firstValue(DefaultMarketsPlaySealedBidOfferRepository().deleteOffer("A", "m1", ".."));
    ASSERT_TRUE(dots && dots->isFailure());
    EXPECT_EQ(dots->error().code(), 404);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(dots->error().domain().rfind("URL not valid: ", 0), 0u);
    settle();
    EXPECT_EQ(server.requestCount(), before);
}

} // namespace
} // namespace drovo::test
