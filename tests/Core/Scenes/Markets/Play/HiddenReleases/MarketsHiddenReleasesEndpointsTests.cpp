// The hidden-releases records and endpoints on the wire (a loopback markets
// host): the item's defaults and counters, the release lists' paths and
// cursor, the release body in roster order, the withdrawal, identifiers that
// cannot form a path, and the changes that never use a stored reply.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsHiddenReleasesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Decodes the wire form and turns it into the item the screens use. A failed decoding is recorded
// with its JSON and gives a default item, so the test goes on and reports its other checks too.
MarketsPlayHiddenReleasesItem decodeItem(const std::string& json) {
    auto decoded = fnd::json::decode<MarketsPlayHiddenReleasesItemDTO>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return decoded.isSuccess() ? MarketsPlayHiddenReleasesItem(decoded.value()) : MarketsPlayHiddenReleasesItem{};
}

// A roster player with just what a release sends: the id, and the release value that travels as
// "cost".
MarketsPlayReleasablePlayer releasable(std::int64_t id, std::int64_t value) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.playerModel.name = "Player " + std::to_string(id);
    player.releaseValue = value;
    return player;
}

using MarketsHiddenReleasesEndpointsTest = MarketsHiddenReleasesTest;

} // namespace

TEST(MarketsHiddenReleasesRecords, TheItemReadsTheTeamsCountersAndTheMarketsRules) {
    // Taken before decoding: an item without an end date gets the current time, which can
    // therefore be checked as no earlier than this.
    const auto before = fnd::Date::now();
    // No market at all in this reply, so everything the market would supply falls back to its
    // default. The two players lack one key each.
    const auto bare = decodeItem(R"({"budg":40,"plyrs":[{"id":9},{"cost":3}]})");
    EXPECT_EQ(bare.id, "");
    EXPECT_EQ(bare.name, "-");
    EXPECT_EQ(bare.color, "#FFFFFF");
    EXPECT_EQ(bare.division, "A");
    EXPECT_EQ(bare.type, MarketsType::hiddenReleases);
    EXPECT_FALSE(bare.isPaused);
    EXPECT_GE(bare.endDate.timeIntervalSince1970(), before.timeIntervalSince1970());
    EXPECT_EQ(bare.remainingCredits, 40);
    // A missing count of remaining operations means no limit, not that none are left.
    EXPECT_EQ(bare.remainingOpertions, MarketsPlayRemainingOperations::unlimited());
    EXPECT_EQ(bare.numberOfReleases, MarketsCreateHiddenReleasesLimitType::free());
    EXPECT_EQ(bare.releasedPlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    // Incomplete players stay in the list with 0 for the missing number: {"id":9} becomes 9 at
    // cost 0, and {"cost":3} becomes id 0 at cost 3.
    EXPECT_EQ(bare.releasedPlayers, (std::vector<MarketsPlayQuotationItemPlayer>{{9, 0}, {0, 3}}));

    // One reply and the two limits read from it: the operations left to the team and the releases
    // the market allows.
    struct Case {
        std::string json;
        MarketsPlayRemainingOperations remaining;
        MarketsCreateHiddenReleasesLimitType limit;
    };
    // Zero stands for "no limit" in both counters. "rmops":0 gives unlimited and "lmapr":0 gives
    // free, the same as leaving the keys out, while 2 and 3 are taken as they are.
    const std::vector<Case> cases{
        {R"({"rmops":0,"mkt":{"lmapr":3}})", MarketsPlayRemainingOperations::unlimited(),
         MarketsCreateHiddenReleasesLimitType::fixed(3)},
        {R"({"rmops":2,"mkt":{"lmapr":0}})", MarketsPlayRemainingOperations::limited(2),
         MarketsCreateHiddenReleasesLimitType::free()},
        {R"({"mkt":{}})", MarketsPlayRemainingOperations::unlimited(), MarketsCreateHiddenReleasesLimitType::free()},
    };
    for (const auto& c : cases) {
        const auto item = decodeItem(c.json);
        EXPECT_EQ(item.remainingOpertions, c.remaining) << c.json;
        EXPECT_EQ(item.numberOfReleases, c.limit) << c.json;
    }

    const auto full = decodeItem(
        R"({"mkt":{"id":"m1","divis":"B","mType":77,"meDat":"202503011830","mLabl":{"title":"Svincoli","color":"#112233"},
            "brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false},"frees":{"fType":2},"frews":{"fType":5}},
            "tpops":4,"under":{"value":2,"age":21}})");
    EXPECT_EQ(full.id, "m1");
    EXPECT_EQ(full.name, "Svincoli");
    EXPECT_EQ(full.type, MarketsType::hiddenReleases) << "a number naming no kind";
    EXPECT_EQ(full.endDate, *toDate("202503011830", "yyyyMMddHHmm"));
    // The line above reads the text with the parser under test on both sides and would pass in any
    // time zone. This number pins it down: 18:30 on 1 March 2025 in UTC.
    EXPECT_EQ(full.endDate.timeIntervalSince1970(), 1740853800);
    EXPECT_FALSE(full.isPaused) << "the matchday option alone";
    EXPECT_EQ(full.activeOperations, 4);
    // Type 2 stands for half of the quotation. The type 5 sent for unavailable players ends as
    // zero, so the two values are read independently.
    EXPECT_EQ(full.releasedPlayersRecoveryValue,
              (MarketsReleasedPlayersRecoveryValue{MarketsReleasedPlayersRecoveryValue::Kind::quotationPercentage, 50}));
    EXPECT_EQ(full.unavailablePlayersRecoveryValue.kind, MarketsReleasedPlayersRecoveryValue::Kind::zero);
    // Asserted and not merely expected, since the next line dereferences the optional.
    ASSERT_TRUE(full.rosterOptions.underOptions);
    EXPECT_EQ(full.rosterOptions.underOptions->age, 21);
    // Here "lbrk" alone pauses the market, while "abrkDp" alone did not above.
    EXPECT_TRUE(decodeItem(R"({"mkt":{"brks":{"brk":false,"abrkDp":false,"brkDp":false,"lbrk":true}}})").isPaused);
}

TEST(MarketsHiddenReleasesRecords, AReleaseBecomesAMovementAndTheAnswerNeedsBothKeys) {
    auto page = fnd::json::decode<MarketsPlayHiddenReleasesMovementsResponse>(
        R"({"oprs":[{"id":"x1","pid":5,"tid":7,"cost":12,"eDate":"20240131235959","del":true},{"id":"x2","eDate":"2024-01-31"}],"lstid":"abc"})");
    ASSERT_TRUE(page.isSuccess());
    // Stops the test unless both entries are there, as the lines below index into them.
    ASSERT_EQ(page.value().oprs->size(), 2u);
    EXPECT_EQ(page.value().lstid, "abc");
    // The key of the date is passed in by the caller, as the movement itself does not fix where
    // its ending date is found.
    const auto movement = toMovement((*page.value().oprs)[0].json, "eDate");
    EXPECT_EQ(movement.id, "x1");
    EXPECT_EQ(movement.playerId, 5);
    EXPECT_EQ(movement.teamId, 7);
    EXPECT_EQ(movement.winningBid, 12);
    // Fourteen digits, with seconds, against the twelve of the market's end date: 23:59:59 on 31
    // January 2024 in UTC.
    EXPECT_EQ(movement.endingDate.timeIntervalSince1970(), 1706745599);
    EXPECT_TRUE(movement.isDeleted);
    const auto before = fnd::Date::now();
    const auto dashed = toMovement((*page.value().oprs)[1].json, "eDate");
    EXPECT_FALSE(dashed.isDeleted);
    // A date with dashes is not in the expected format. The movement is kept and gets the current
    // time, rather than being dropped.
    EXPECT_GE(dashed.endingDate.timeIntervalSince1970(), before.timeIntervalSince1970());

    // A page without keys is still valid. The absent cursor matters to the callers: it is what
    // ends the paging.
    auto empty = fnd::json::decode<MarketsPlayHiddenReleasesMovementsResponse>("{}");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_FALSE(empty.value().oprs);
    EXPECT_FALSE(empty.value().lstid);

    using Answer = std::vector<MarketsPlayHiddenReleasesReleasePlayerResponseItem>;
    EXPECT_TRUE(fnd::json::decode<Answer>(R"([{"id":10,"cost":5}])").isSuccess());
    // One entry without its cost fails the whole array, unlike the lenient players of the item
    // above.
    EXPECT_FALSE(fnd::json::decode<Answer>(R"([{"id":10}])").isSuccess());
}

TEST_F(MarketsHiddenReleasesEndpointsTest, EveryPathAsTheServerNamesIt) {
    using T = MarketsPlayMovementsListType;
    // An absent cursor is sent as an empty "lastId=" and not left out. Values are percent-encoded,
    // so "c 42&x" cannot start a second parameter and the slash in "A/B" cannot split a segment. A
    // team's request for the pending list has no path and gives an empty string.
    const std::vector<std::pair<std::string, std::string>> paths{
        {MarketsPlayHiddenReleasesMovementsService("m1", "A", T::releasedPlayers).path(),
         "v1/hiddenrelease/releases/open/A/m1?lastId="},
        {MarketsPlayHiddenReleasesMovementsService("m1", "A", T::movements, "c 42&x").path(),
         "v1/hiddenrelease/releases/closed/A/m1?lastId=c%2042%26x"},
        {MarketsPlayHiddenReleasesTeamMovementsService("m1", "A", 7, T::movements).path(),
         "v1/hiddenrelease/releases/closed/team/A/m1/7?lastId="},
        {MarketsPlayHiddenReleasesPlayerMovementsService("m1", "A", 9, T::movements, "z").path(),
         "v1/hiddenrelease/releases/closed/player/A/m1/9?lastId=z"},
        {MarketsPlayHiddenReleasesTeamMovementsService("m1", "A", 7, T::releasedPlayers).path(), ""},
        {MarketsPlayHiddenReleasesReleasePlayersService(http::HTTPMethod::post, std::nullopt, "A", "m1").path(),
         "v1/hiddenrelease/action/release/A/m1"},
        {MarketsPlayHiddenReleasesDeleteMovementService("A/B", "m1", "r 9").path(),
         "v1/hiddenrelease/action/release/A%2FB/m1/r%209"},
    };
    for (const auto& [path, expected] : paths) EXPECT_EQ(path, expected);
}

TEST_F(MarketsHiddenReleasesEndpointsTest, TheItemEndsWithItsErrorAndTheHubKeepsWhatItHad) {
    DefaultMarketsPlayHiddenReleasesRepository repository;
    answer("v1/hiddenrelease/action/A/m1", 200, R"({"mkt":{"id":"m1","divis":"A"},"budg":50,"rmops":2})");
    auto item = first(repository.getItem("A", "m1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "m1");
    // The 2 of the reply arrives as a limit, after the whole way through the repository.
    EXPECT_EQ(item->remainingOpertions, MarketsPlayRemainingOperations::limited(2));

    answer("v1/hiddenrelease/action/A/m2", 200, R"({"mkt":{"brks":{"brk":true,"abrkDp":false,"brkDp":false}}})");
    answer("v1/hiddenrelease/action/A/m3", 200, "not json");
    answer("v1/hiddenrelease/action/A/m4", 500, R"({"code":"X1"})");
    // Three different failures end the same way, with an error and no item: a breaks object
    // without its "lbrk" key, a body that is not JSON, and a server error.
    for (const char* id : {"m2", "m3", "m4"}) EXPECT_TRUE(endedWith(repository.getItem("A", id))) << id;
    // ".." would climb one level in the path and address something else. It is refused with a 404
    // made on the client, and the next check shows that nothing was sent.
    auto refused = endedWith(repository.getItem("A", ".."));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code(), 404);
    EXPECT_TRUE(requestsTo("v1/hiddenrelease/action/A/..").empty());
}

TEST_F(MarketsHiddenReleasesEndpointsTest, TheListsWalkTheirPagesWithTheCursor) {
    answer("v1/hiddenrelease/releases/open/A/m1", 200, R"({"oprs":[{"id":"r1","pid":5}],"lstid":"c42"})");
    auto service =
        std::make_shared<MarketsPlayHiddenReleasesMovementsService>("m1", "A", MarketsPlayMovementsListType::releasedPlayers);
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(service);
    auto firstPage = first(repository->loadFirstPage());
    ASSERT_TRUE(firstPage && firstPage->isSuccess());
    EXPECT_EQ(firstPage->value().size(), 1u);
    // The cursor "c42" in the reply is what says that another page follows.
    EXPECT_TRUE(repository->hasMore());
    answer("v1/hiddenrelease/releases/open/A/m1", 200, R"({"oprs":[{"id":"r2","pid":6}]})");
    auto all = first(repository->loadNextPage());
    ASSERT_TRUE(all);
    // The next page comes back as the whole list so far, 1 + 1 releases, and not as the new page
    // alone.
    EXPECT_EQ(all->size(), 2u);
    // The second reply had no cursor, so the walk ends here.
    EXPECT_FALSE(repository->hasMore());
    const auto sent = requestsTo("v1/hiddenrelease/releases/open/A/m1");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].query, "lastId=");
    // The second request carries the cursor of the first reply; the first one had none to send.
    EXPECT_EQ(sent[1].query, "lastId=c42");

    answer("v1/hiddenrelease/releases/closed/team/A/m1/7", 200, R"({"oprs":[],"lstid":"t1"})");
    auto team = first(repository->teamMovements("A", "m1", 7));
    ASSERT_TRUE(team && team->isSuccess());
    // A team's page hands its cursor back to the caller instead of keeping it in the repository,
    // whose own paging stays as it was.
    EXPECT_EQ(team->value().lastId, "t1");
    EXPECT_EQ(requestsTo("v1/hiddenrelease/releases/closed/team/A/m1/7").at(0).query, "lastId=");
    EXPECT_EQ(repository->items().size(), 2u) << "a team's page leaves the list alone";

    auto detail = first(repository->auctionDetail("A", "m1", "r1"));
    // This kind of market offers no detail of a single release: the call answers with a general
    // error of its own.
    ASSERT_TRUE(detail && detail->isFailure());
    EXPECT_EQ(detail->error().domain(), "Errore Generico");
    EXPECT_EQ(detail->error().code(), 1001);

    // Built for the pending list, a team's or player's request has no path: refused unsent.
    auto wrong = first(MarketsPlayHiddenReleasesMovementsNetworkRepository(service, MarketsPlayMovementsListType::releasedPlayers)
                           .playerMovements("A", "m1", 9));
    ASSERT_TRUE(wrong && wrong->isFailure());
    EXPECT_EQ(wrong->error().code(), 404);
    // Compares just the beginning of the text, as the rest depends on the address.
    EXPECT_EQ(wrong->error().domain().rfind("URL not valid: ", 0), 0u);
}

TEST_F(MarketsHiddenReleasesEndpointsTest, AReleasePostsTheRosterOrderAndNeverUsesAStoredReply) {
    const std::string path = "v1/hiddenrelease/action/release/A/m1";
    const std::string url = server.url(marketPath(path));
    // Puts a reply with state 5 in the store for the very address of the release. Were it used,
    // the request would carry a "state" header, and the new answer could replace what is stored.
    storeState(url, 5, R"([{"id":1,"cost":1}])");
    answer(path, 200, R"([{"id":10,"cost":5},{"id":20,"cost":0}])");
    MarketsPlayHiddenReleasesReleasePlayersRepository releases;
    auto released = first(releases.releasePlayers({releasable(10, 5), releasable(20, 0)}, "A", "m1"));
    ASSERT_TRUE(released && released->isSuccess());
    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // Compared as text, so the order of players and keys counts. The player with the value 0 is
    // sent as well.
    EXPECT_EQ(sent[0].body, R"([{"id":10,"cost":5},{"id":20,"cost":0}])");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    EXPECT_EQ(storedState(url)->state(), 5) << "the answer of a release is not stored";

    answer(path, 200, R"([{"id":10}])");
    auto undecoded = first(releases.releasePlayers({releasable(10, 5)}, "A", "m1"));
    // Status 200 does not suffice: an answer that cannot be decoded, here for want of "cost",
    // fails the release.
    ASSERT_TRUE(undecoded && undecoded->isFailure());

    MarketsPlayHiddenReleasesMovementsNetworkRepository list(
        std::make_shared<MarketsPlayHiddenReleasesMovementsService>("m1", "A", MarketsPlayMovementsListType::releasedPlayers));
    answer(path + "/r9", 200, "true");
    auto deleted = first(list.deleteMovement("A", "m1", "r9"));
    ASSERT_TRUE(deleted && deleted->isSuccess());
    // A withdrawal goes to the release's address with the id added, as a DELETE without a body,
    // and like the release it ignores stored replies.
    sent = requestsTo(path + "/r9");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_FALSE(sent[0].hasHeader("state"));
    answer(path + "/r9", 200, "false");
    auto kept = first(list.deleteMovement("A", "m1", "r9"));
    ASSERT_TRUE(kept && kept->isFailure()) << "false: the server kept the release";
    // Written with a small g, unlike the error of the missing detail above; the comparison is
    // case-sensitive.
    EXPECT_EQ(kept->error().domain(), "Errore generico");
    auto dots = first(list.deleteMovement("A", "m1", "."));
    ASSERT_TRUE(dots && dots->isFailure());
    // "." is refused like ".." earlier: as a path segment it would vanish and leave the address
    // without the release's id.
    EXPECT_EQ(dots->error().code(), 404);

    // Comes last, as no request after it can be answered.
    server.stop();
    auto offline = first(releases.releasePlayers({releasable(10, 5)}, "A", "m1"));
    ASSERT_TRUE(offline && offline->isFailure());
    // The transport's own error comes through unchanged, so a lost connection can be told from a
    // refusal by the server.
    EXPECT_EQ(offline->error().domain(), fnd::Error::urlErrorDomain);
}
