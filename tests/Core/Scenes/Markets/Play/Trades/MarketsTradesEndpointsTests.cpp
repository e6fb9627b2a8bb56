// The trades market's requests on the wire (a loopback markets host and a
// real store file): the paged lists and their cursor, one team's accepted
// trades, the proposal actions (method, path, body, no stored state), a
// delete answered false, and pages that fail to decode.
#include <gtest/gtest.h>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsTradesEndpoints = MarketsTradesTest;
using Records = MarketsPlayTradesProposalsListRepository::Records;

// Builds a new repository over a new service on each call, so the paging state of one test or loop
// turn cannot reach another. The service takes the market before the division, while its path puts
// the division first: ("m1", "A") is asked as sent/A/m1. No starting cursor is given, and the
// first request then carries an empty lastId.
std::shared_ptr<DefaultMarketsPlayTradesProposalsListRepository> tradesSentList() {
    return std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(
        std::make_shared<MarketsPlayTradesSentProposalsService>("m1", "A", std::nullopt));
}

} // namespace

TEST_F(MarketsTradesEndpoints, TheSentListPagesByTheServersCursor) {
    // The answer is set by path without the query, so both pages of the list are served from the
    // same entry. It has to be replaced before the next page is asked, or p1 would come back a
    // second time.
    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"p1"}],"lstid":"x9"})");
    auto repository = tradesSentList();
    auto page = first(repository->loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    EXPECT_EQ(page->value().size(), 1u);
    EXPECT_TRUE(repository->hasNextPage());
    EXPECT_FALSE(repository->isLoading());

    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"p2"}]})");
    // Loading the next page yields the whole list gathered so far and not just the new records: p1
    // from the first page, then p2 at index 1.
    auto all = first(repository->loadNextPage());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[1].id, std::optional<std::string>("p2"));
    EXPECT_FALSE(repository->hasNextPage()) << "the last page named no cursor";

    auto sent = requestsTo("v1/trades/sent/A/m1");
    ASSERT_EQ(sent.size(), 2u);
    // The parameter is sent even without a cursor, with nothing after the equals sign. From the
    // second request on it holds the lstid of the page before, here x9.
    EXPECT_EQ(sent[0].query, "lastId=");
    EXPECT_EQ(sent[1].query, "lastId=x9");
    EXPECT_EQ(sent[0].method, "GET");
}

TEST_F(MarketsTradesEndpoints, AnEmptyCursorStillCountsAsANextPageAndIsEncoded) {
    // The page has no oprs key at all, which counts as an empty list and not as a failure. Whether
    // a next page exists depends on lstid being present, not on its text or on how many records
    // came.
    answer("v1/trades/received/A/m1", 200, R"({"lstid":""})");
    auto repository = std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(
        std::make_shared<MarketsPlayTradesReceivedProposalsService>("m1", "A", std::nullopt));
    auto page = first(repository->loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    EXPECT_TRUE(page->value().empty());
    EXPECT_TRUE(repository->hasNextPage());

    // Each value is percent-encoded on its own. The slash in A/B becomes %2F and stays inside one
    // path segment, and the & and = of the cursor become %26 and %3D, so they cannot start another
    // query parameter.
    MarketsPlayTradesMovementsService movements("m 1", "A/B", std::string("a&b=c"));
    EXPECT_EQ(movements.path(), "v1/trades/accepted/A%2FB/m%201?lastId=a%26b%3Dc");
}

TEST_F(MarketsTradesEndpoints, AFailedNextPageKeepsTheListAndAFailedFirstPageEmptiesIt) {
    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"p1"},{"id":"p2"}],"lstid":"c1"})");
    auto repository = tradesSentList();
    ASSERT_TRUE(first(repository->loadFirstPage()));
    answer("v1/trades/sent/A/m1", 500, R"({"code":"9","message":"no"})");
    // A next page that fails still yields a list, the two records already held, instead of an
    // error. The cursor c1 is kept too, so the same page can be asked again, and the loading flag
    // is cleared.
    auto kept = first(repository->loadNextPage());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 2u);
    EXPECT_TRUE(repository->hasNextPage());
    EXPECT_FALSE(repository->isLoading());

    // The 500 answer is still in place, but a first page starts the list over: its failure is
    // handed to the caller, and both the old records and the old cursor are gone.
    auto failed = first(repository->loadFirstPage());
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isFailure());
    EXPECT_TRUE(repository->items().empty());
    EXPECT_FALSE(repository->hasNextPage());
}

TEST_F(MarketsTradesEndpoints, APageThatIsNotJsonOrOfAWrongTypeFailsAndStoresNothing) {
    // Three ways to fail under a 200: text that is not JSON, a status given as a string where a
    // number is expected, and a cursor given as a number where a string is expected. One wrong
    // field in one record fails the whole page.
    const char* bodies[] = {"not json", R"({"oprs":[{"status":"4"}]})", R"({"lstid":7})"};
    for (const char* body : bodies) {
        // Each turn first loads a good page with one record. Without it the list would be empty
        // from the start, and the last check of the loop would prove nothing about the failed
        // page.
        answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"p1"}],"lstid":"c1"})");
        auto repository = tradesSentList();
        ASSERT_TRUE(first(repository->loadFirstPage()));
        answer("v1/trades/sent/A/m1", 200, body);
        auto failed = first(repository->loadFirstPage());
        ASSERT_TRUE(failed) << body;
        EXPECT_TRUE(failed->isFailure()) << body;
        EXPECT_TRUE(repository->items().empty()) << body;
    }
}

TEST_F(MarketsTradesEndpoints, OneTeamsAcceptedTradesLeaveTheListAlone) {
    answer("v1/trades/accepted/A/m1", 200, R"({"oprs":[{"id":"p1"}],"lstid":"c1"})");
    answer("v1/trades/accepted/team/A/m1/42", 200, R"({"oprs":[{"id":"t1"},{"id":"t2"}],"lstid":"t9"})");
    auto repository = std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(
        std::make_shared<MarketsPlayTradesMovementsService>("m1", "A", std::nullopt));
    ASSERT_TRUE(first(repository->loadFirstPage()));
    // The team's page is returned to the caller as decoded, with its own cursor t9. It is not
    // merged into the repository's list, which still holds the single p1 loaded before.
    auto team = first(repository->teamMovements("A", "m1", 42));
    ASSERT_TRUE(team && team->isSuccess());
    // The decoded list is optional, so it is checked before the next line dereferences it.
    ASSERT_TRUE(team->value().oprs);
    EXPECT_EQ(team->value().oprs->size(), 2u);
    EXPECT_EQ(team->value().lstid, std::optional<std::string>("t9"));
    EXPECT_EQ(repository->items().size(), 1u);
    ASSERT_EQ(requestsTo("v1/trades/accepted/team/A/m1/42").size(), 1u);
    EXPECT_EQ(requestsTo("v1/trades/accepted/team/A/m1/42")[0].query, "lastId=");
}

TEST_F(MarketsTradesEndpoints, TheActionsShareOnePathAndDifferByMethod) {
    const std::string path = "v1/trades/action/proposal/A/m1/p7";
    answer(path, 200, R"({"id":"p7","status":4})");
    DefaultMarketsPlayTradesProposalDetailRepository repository;
    auto accepted = first(repository.acceptProposal("A", "m1", "p7"));
    ASSERT_TRUE(accepted && accepted->isSuccess());
    auto rejected = first(repository.rejectProposal("A", "m1", "p7"));
    ASSERT_TRUE(rejected && rejected->isSuccess());
    // A delete is answered with a bare JSON boolean, while accepting and rejecting are answered
    // with a proposal. The body is therefore swapped before the delete is sent to the same path.
    answer(path, 200, "true");
    auto deleted = first(repository.deleteProposal("A", "m1", "p7"));
    ASSERT_TRUE(deleted && deleted->isSuccess());

    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(sent[2].method, "DELETE");
    for (const auto& request : sent) EXPECT_EQ(request.body, "") << request.method;
    for (const auto& request : sent) EXPECT_EQ(request.query.find("state"), std::string::npos) << request.method;
}

TEST_F(MarketsTradesEndpoints, ADeleteAnsweredFalseFailsWithTheGenericCode) {
    // The request itself succeeds with status 200. It is the decoded value false that turns the
    // result into a failure, with a fixed domain and code since the server sent none.
    answer("v1/trades/action/proposal/A/m1/p7", 200, "false");
    DefaultMarketsPlayTradesProposalDetailRepository repository;
    auto deleted = first(repository.deleteProposal("A", "m1", "p7"));
    ASSERT_TRUE(deleted);
    ASSERT_TRUE(deleted->isFailure());
    EXPECT_EQ(deleted->error().domain(), "Errore Generico");
    EXPECT_EQ(deleted->error().code(), 1001);
}

TEST_F(MarketsTradesEndpoints, ANewProposalPostsItsBodyAndComesBackResolved) {
    // The answer names teams and players by id alone, so the league has to be stored first for the
    // created proposal to be resolved into names and players.
    storeLeague();
    answer("v1/trades/action/proposal/A/m1", 200,
           R"({"id":"p9","senId":7,"recId":40,"offed":5,"pofed":[10,11,12],"pDate":"20250305140700"})");
    auto league = std::make_shared<DefaultMarketsLeagueRepository>();
    auto useCases = std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), league,
        std::make_shared<RealmMarketsPlayRepository>());
    MarketsPlayer eleven;
    eleven.id = 11;
    MarketsPlayer twelve;
    twelve.id = 12;
    // The two players become the ids in pofed, 5 becomes offed, and the empty list still goes out
    // as preqe []. The last argument is nullopt and leaves no key in the body. The answer lists
    // 10, 11 and 12 instead, which shows that the result is built from the answer and not from the
    // request.
    auto body = MarketsPlayTradesProposalDetailUseCases::request(7, {eleven, twelve}, 5, 40, {}, std::nullopt);
    auto created = first(useCases->createProposal(runningItem(), body));
    ASSERT_TRUE(created && created->isSuccess());
    ASSERT_TRUE(created->value());
    const auto& proposal = *created->value();
    EXPECT_EQ(proposal.id, "p9");
    EXPECT_EQ(proposal.senderTeam.name, "Rossoneri");
    ASSERT_EQ(proposal.playersOffered.size(), 2u) << "11 is not stored";
    EXPECT_EQ(proposal.playersOffered[0].id, 10);
    EXPECT_EQ(proposal.playersOffered[1].id, 12);
    EXPECT_EQ(proposal.date, *toDate("20250305140700", "yyyyMMddHHmmss")) << "the detail dates by pDate";

    auto sent = requestsTo("v1/trades/action/proposal/A/m1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The body is compared as text, so the order of its keys counts as well as their values.
    EXPECT_EQ(sent[0].body, R"({"recId":40,"senId":7,"offed":5,"pofed":[11,12],"preqe":[]})");
}

TEST_F(MarketsTradesEndpoints, TheTradablePlayersAreTheStoredOnes) {
    storeLeague();
    // The answer is a bare array without an oprs wrapper, and cost may be missing. Player 11 is
    // not in the store and is dropped, while 10 and 12 keep the server's order.
    answer("v1/trades/action/players/A/m1/40", 200, R"([{"id":10,"cost":3},{"id":11},{"id":12}])");
    auto useCases = std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), std::make_shared<DefaultMarketsLeagueRepository>(),
        std::make_shared<RealmMarketsPlayRepository>());
    auto agents = first(useCases->teamRoster(runningItem(), 40));
    ASSERT_TRUE(agents && agents->isSuccess());
    ASSERT_EQ(agents->value().size(), 2u);
    EXPECT_EQ(agents->value()[0].id, 10);
    EXPECT_EQ(agents->value()[1].id, 12);
    ASSERT_EQ(requestsTo("v1/trades/action/players/A/m1/40").size(), 1u);
    EXPECT_EQ(requestsTo("v1/trades/action/players/A/m1/40")[0].query, "");
}

TEST_F(MarketsTradesEndpoints, AnIdentifierOfDotsIsRefusedUnsent) {
    DefaultMarketsPlayTradesProposalDetailRepository repository;
    // Dots are left as they are by percent-encoding, and a segment of two dots means the parent in
    // a URL path. The identifier is refused locally with code 404, and the empty request log shows
    // that nothing went out.
    auto refused = first(repository.acceptProposal("A", "m1", ".."));
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->isFailure());
    EXPECT_EQ(refused->error().code(), 404);
    EXPECT_TRUE(server.requests().empty());
}
