// Market creation against the loopback server: the create and modify calls of
// every kind (method, path, headers, body as sent), the start date check and
// the roster open check, and how their answers become results.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs the creation repositories against the fixture's loopback server and checks both the
// requests it recorded and the results that came back. A test sets its routes, then subscribes
// through `first`, which pumps until an answer arrives, and then reads `server.requests()`. That
// list grows for the whole test, so a helper or loop making several calls notes its size
// beforehand and looks at the entries after it.
class MarketsCreateNetworkTest : public NetworkTest {
protected:
    // Turns a stream into its first value by pumping the loop until one arrives. The result is
    // empty when pumping stops without a value, and an error ending the stream is not told apart
    // from that, so callers assert on the optional before they read it.
    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        // The callback writes into the local by reference, which is why the subscription is
        // disposed before the return. Later values are ignored, so a stream that repeats itself
        // does not change the answer.
        auto subscription = stream.subscribe([&](const T& value) {
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        subscription.dispose();
        return got;
    }

    // Handed out as a shared pointer because the repository writes the division into this object.
    // A test that keeps its own copy can read `division` and `path()` after a call.
    std::shared_ptr<MarketsCreateStartDateValidationService> dateCheck(MarketsType type) {
        return std::make_shared<MarketsCreateStartDateValidationService>(type);
    }

    // Creates then modifies a market of the kind from its wire fixtures and
    // checks both calls as the server saw them.
    template <class Item>
    void checkCreateAndModify(const std::string& word, const std::string& fixture) {
        SCOPED_TRACE(word);
        // Marks where this kind's requests begin. For the third kind of the test four requests are
        // already recorded, so `before` is 4 and `sent` holds the entries 4 and 5.
        const std::size_t before = server.requests().size();
        const std::string base = "/ms/market/v1/" + word + "/";
        server.route(base + "create", Route(200, {}, "{}", "application/json"));
        server.route(base + "modify", Route(200, {}, "{}", "application/json"));
        const std::string createBody = marketsCreateFixture(fixture + "-create.json");
        const std::string modifyBody = marketsCreateFixture(fixture + "-modify.json");
        // The fixture is decoded here and the sent body is later compared with the same text as a
        // string. That checks the full round trip, so a fixture has to be written just as the
        // encoder writes it, down to member order and spacing.
        auto newRequest = fnd::json::decode<typename Item::NewRequest>(createBody);
        auto modifyRequest = fnd::json::decode<typename Item::ModifyRequest>(modifyBody);
        // Guards the `value()` calls below. A failed assertion returns from this helper alone, so
        // the test still goes on with the next kind.
        ASSERT_TRUE(newRequest.isSuccess() && modifyRequest.isSuccess());

        DefaultMarketsCreateWizardNetworkRepository<Item> repository(dateCheck(Item::marketType));
        auto created = first(repository.createMarket(newRequest.value()));
        ASSERT_TRUE(created && created->isSuccess());
        auto modified = first(repository.modifyMarket(modifyRequest.value()));
        ASSERT_TRUE(modified && modified->isSuccess());

        auto all = server.requests();
        // Exactly two new requests: neither call brings a start date check or a second attempt
        // along with it.
        ASSERT_EQ(all.size(), before + 2);
        const std::vector<RecordedRequest> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].path, base + "create");
        EXPECT_EQ(sent[0].body, createBody);
        EXPECT_EQ(sent[1].method, "PUT");
        EXPECT_EQ(sent[1].path, base + "modify");
        EXPECT_EQ(sent[1].body, modifyBody);
        for (const auto& request : sent) {
            // The token is the one the test stored with `storeLogin`, so a login must be in place
            // before this helper runs.
            EXPECT_EQ(request.header("Authorization"), "Bearer T");
            EXPECT_EQ(request.header("app_key"), testAppKey);
            EXPECT_NE(request.header("Content-Type").find("application/json"), std::string::npos);
            EXPECT_FALSE(request.hasHeader("state"));
        }
        EXPECT_FALSE(storedState(server.url(base + "create"))) << "a change is never stored";
        EXPECT_FALSE(storedState(server.url(base + "modify")));
    }
};

} // namespace

// One login serves all eight kinds. The first word is the path segment and the second the
// fixture's prefix; they differ for the quotation market alone, whose path says "playerquotation"
// while its files begin with "quotation".
TEST_F(MarketsCreateNetworkTest, EveryKindCreatesWithPostAndModifiesWithPutSendingItsBody) {
    storeLogin("league", "T");
    checkCreateAndModify<MarketsCreateStandardItem>("standard", "standard");
    checkCreateAndModify<MarketsCreateQuotationItem>("playerquotation", "quotation");
    checkCreateAndModify<MarketsCreateTradesItem>("trades", "trades");
    checkCreateAndModify<MarketsCreateSmartAuctionItem>("smartauction", "smartauction");
    checkCreateAndModify<MarketsCreateLiveAuctionItem>("liveauction", "liveauction");
    checkCreateAndModify<MarketsCreateSealedBidItem>("sealedbid", "sealedbid");
    checkCreateAndModify<MarketsCreateTokenItem>("token", "token");
    checkCreateAndModify<MarketsCreateHiddenReleasesItem>("hiddenrelease", "hiddenrelease");
}

// Sends the same body four times and sets the route anew before each call, so every result follows
// from the latest answer. The cases run from a refused status through two unusable bodies to an
// object whose members have the wrong types.
TEST_F(MarketsCreateNetworkTest, AServerRefusalKeepsItsCodeAndAnAnswerThatIsNoRecordFails) {
    storeLogin("league", "T");
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem> repository(dateCheck(MarketsType::standard));
    auto body = fnd::json::decode<MarketsNewStandardRequest>(marketsCreateFixture("standard-create.json")).value();
    const std::string path = "/ms/market/v1/standard/create";

    // A refused status gives an error whose code is the HTTP status, 500, while the server's own
    // "X9" is kept under "code" in `userInfo`. The two codes must not be mixed up when an error is
    // shown or compared.
    server.route(path, Route(500, {}, R"({"code":"X9"})", "application/json"));
    auto refused = first(repository.createMarket(body));
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_EQ(refused->error().domain(), "Server error");
    EXPECT_EQ(refused->error().code(), 500);
    EXPECT_EQ(refused->error().userInfo().at("code"), fnd::Value("X9"));

    // Status 200 is not enough for success: the body has to parse as JSON as well.
    server.route(path, Route(200, {}, "not json", "application/json"));
    auto garbled = first(repository.createMarket(body));
    ASSERT_TRUE(garbled);
    EXPECT_TRUE(garbled->isFailure());

    // This body is valid JSON but an array, and it fails too. Together with the object accepted
    // below, it shows that the answer must be a JSON object whatever its members hold.
    server.route(path, Route(200, {}, "[]", "application/json"));
    auto list = first(repository.createMarket(body));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isFailure());
    EXPECT_FALSE(storedState(server.url(path)));

    // A member of the wrong type is no failure: nothing of the answer is read.
    server.route(path, Route(200, {}, R"({"divis":7,"mType":"x"})", "application/json"));
    auto odd = first(repository.createMarket(body));
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->isSuccess());
}

// Takes one date and division through the three outcomes of the check: true, false and a refused
// status. The path carries the division and then the kind's number, 1 for the standard market.
TEST_F(MarketsCreateNetworkTest, TheStartDateCheckAsksTheDivisionAndKindAndFailsOnFalse) {
    storeLogin("league", "T");
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem> repository(dateCheck(MarketsType::standard));
    // Goes out as 202603011015: year, month, day, hour and minute run together, with the seconds
    // left out.
    const auto date = marketsCreateDate("2026-03-01 10:15:00");

    // A body of true becomes success, although the path speaks of overlaps. Reading the flag the
    // other way round would turn down every date that can be used.
    server.route("/ms/market/v1/overlaps/A/1", Route(200, {}, "true", "application/json"));
    auto free = first(repository.validateStartDate(date, "A"));
    ASSERT_TRUE(free && free->isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/overlaps/A/1");
    EXPECT_EQ(sent[0].query, "startDate=202603011015");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer T");
    EXPECT_EQ(sent[0].header("app_key"), testAppKey);

    // The server answers 200 here, yet false becomes a failure made on the client, with its own
    // domain and the code 1001. The refusal below carries "Server error" and the status 503, so
    // callers can tell a taken date from a server that did not answer the question.
    server.route("/ms/market/v1/overlaps/A/1", Route(200, {}, "false", "application/json"));
    auto taken = first(repository.validateStartDate(date, "A"));
    ASSERT_TRUE(taken && taken->isFailure());
    EXPECT_EQ(taken->error().domain(), "Errore Generico");
    EXPECT_EQ(taken->error().code(), 1001);

    server.route("/ms/market/v1/overlaps/A/1", Route(503, {}, R"({"code":"X9"})", "application/json"));
    auto down = first(repository.validateStartDate(date, "A"));
    ASSERT_TRUE(down && down->isFailure());
    EXPECT_EQ(down->error().domain(), "Server error");
    EXPECT_EQ(down->error().code(), 503);
}

// Covers the path at its edges: a division with reserved characters, and a service that was given
// no division or date at all.
TEST_F(MarketsCreateNetworkTest, TheDivisionStaysOneSegmentAndANeverUpdatedCheckHasAnEmptyOne) {
    auto shared = dateCheck(MarketsType::token);
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTokenItem> repository(shared);
    // The stream is kept but not subscribed. The call itself already writes the division into the
    // shared service, which is why `path()` shows it on the next line. The slash becomes %2F and
    // the question mark %3F; left as they are, one would add a segment and the other would start
    // the query. The last segment, 7, is the token kind.
    auto unsent = repository.validateStartDate(marketsCreateDate("2026-03-01 10:15:00"), "A/B?x");
    EXPECT_EQ(shared->path(), "v1/overlaps/A%2FB%3Fx/7");

    // With no division the segment stays empty, which leaves two slashes in a row before the
    // sealed bid's number, 6.
    server.route("/ms/market/v1/overlaps//6", Route(200, {}, "true", "application/json"));
    // Runs the service itself, without a repository around it, so the result holds the server's
    // boolean and not a plain success.
    auto untouched = run(MarketsCreateStartDateValidationService(MarketsType::sealedBid));
    ASSERT_TRUE(untouched && untouched->isSuccess());
    EXPECT_TRUE(untouched->value());
    auto sent = server.requests();
    // The one request is the service's own, which also shows that the unsubscribed check above
    // sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/ms/market/v1/overlaps//6");
    EXPECT_EQ(sent[0].query, "") << "no date was given";
}

// Both streams draw on one service, and each `validateStartDate` overwrites its division and date.
// The request is built on subscription, so the earlier stream also asks for B and 202604020830. A
// caller that needs two different checks must subscribe to the first before asking for the second.
TEST_F(MarketsCreateNetworkTest, ChecksNotYetSubscribedSendTheLatestValues) {
    auto shared = dateCheck(MarketsType::trades);
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTradesItem> repository(shared);
    server.route("/ms/market/v1/overlaps/B/3", Route(200, {}, "true", "application/json"));
    auto earlier = repository.validateStartDate(marketsCreateDate("2026-03-01 10:15:00"), "A");
    auto later = repository.validateStartDate(marketsCreateDate("2026-04-02 08:30:00"), "B");
    EXPECT_EQ(shared->division, "B");
    EXPECT_TRUE(server.requests().empty()) << "nothing is sent before a subscription";

    // `value_or` turns a missing answer into a failed result, so the assertion fails cleanly
    // instead of reading an empty optional.
    ASSERT_TRUE(first(earlier).value_or(fnd::Error()).isSuccess());
    ASSERT_TRUE(first(later).value_or(fnd::Error()).isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.path, "/ms/market/v1/overlaps/B/3");
        EXPECT_EQ(request.query, "startDate=202604020830");
    }
}

TEST_F(MarketsCreateNetworkTest, TheRosterOpenCheckAsksAMinuteFromNowAndAFailureIsNoAnswer) {
    // The stream's error, with no value before it; none when a value came or nothing ended it.
    auto failure = [](rx::Observable<bool> stream) {
        // `first` gives an empty optional both for an error and for a stream that stays silent.
        // This helper listens to the error as well, so the failure cases below prove that the
        // stream really ended with one.
        std::optional<fnd::Error> error;
        bool valued = false;
        auto subscription = stream.subscribe([&](const bool&) { valued = true; }, [&](const fnd::Error& e) { error = e; });
        pumpUntil([&] { return error.has_value() || valued; });
        subscription.dispose();
        return valued ? std::nullopt : error;
    };
    storeLogin("league", "T");
    // The check takes its date from the clock, so the clock is fixed before the first call. From
    // 10:00:00 the query becomes 202603011001, one minute later.
    dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
    MarketsPlayRosterOpenStateNetworkRepository repository;

    // The last segment is 9 here, in the place where the start date check puts the number of its
    // market kind.
    server.route("/ms/market/v1/overlaps/A/9", Route(200, {}, "true", "application/json"));
    EXPECT_EQ(first(repository.checkOpenState("A")), std::optional<bool>(true));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/overlaps/A/9");
    EXPECT_EQ(sent[0].query, "startDate=202603011001");

    server.route("/ms/market/v1/overlaps/A/9", Route(200, {}, "false", "application/json"));
    // False arrives as an ordinary value, unlike in the start date check, where it is turned into
    // a failure. Only a missing or unusable answer ends this stream with an error.
    EXPECT_EQ(first(repository.checkOpenState("A")), std::optional<bool>(false));
    // A refusal, an answer that is no boolean and no server at all say nothing of overlaps.
    server.route("/ms/market/v1/overlaps/A/9", Route(500, {}, R"({"code":"X9"})", "application/json"));
    EXPECT_TRUE(failure(repository.checkOpenState("A")));
    server.route("/ms/market/v1/overlaps/A/9", Route(200, {}, "maybe", "application/json"));
    EXPECT_TRUE(failure(repository.checkOpenState("A")));
    // Has to stay the last step, since nothing after it can be answered.
    server.stop();
    EXPECT_TRUE(failure(repository.checkOpenState("A")));
}

// After a create whose reply never came: the division's current markets, then
// the scheduled ones page by page, are searched for a market of the kind with
// the body's start and name; a list that does not answer leaves it unknown.
TEST_F(MarketsCreateNetworkTest, ACreatedMarketIsFoundAmongTheCurrentOrScheduledOnesByKindStartAndName) {
    storeLogin("league", "T");
    const std::string current = "/ms/market/v1/currents/A";
    const std::string scheduled = "/ms/market/v1/scheduled/A";
    // Builds one market record as the lists return it. Id, start and title are pasted in without
    // escaping, so they must not contain quotes or backslashes.
    auto market = [](const std::string& id, int kind, const std::string& start, const std::string& title) {
        return R"({"id":")" + id + R"(","lid":"L9","divis":"A","mType":)" + std::to_string(kind) + R"(,"msDat":")" + start +
               R"(","meDat":"202603081730","mLabl":{"title":")" + title + R"(","color":"#AC6AFF"}})";
    };
    // The body's market: standard, from 202603011015, named "Mercato".
    const std::string ours = market("m9", 1, "202603011015", "Mercato");
    // An empty `currents` stands for a list that does not answer, and an empty `held` for a result
    // that must be a failure. In the second row m1 fails on its kind and m2 on a start one minute
    // late, so the cursor m2 leads to the page holding m9. In the third row m3 differs by its
    // title alone. In the fourth the page read with m4 names m4 again, and the search stops after
    // two reads.
    const struct {
        const char* name;
        std::string currents, firstPage, secondPage;
        std::optional<bool> held;
        std::size_t scheduledReads;
    } cases[] = {
        {"among the current ones", R"({"mkts":[)" + ours + "]}", "", "", true, 0},
        {"on the scheduled list's second page, past a namesake of another kind and one of another start",
         R"({"mkts":[)" + market("m1", 3, "202603011015", "Mercato") + "]}",
         R"({"mkts":[)" + market("m2", 1, "202603011016", "Mercato") + R"(],"lstid":"m2"})", R"({"mkts":[)" + ours + "]}", true,
         2},
        {"on no list", R"({"mkts":[]})", R"({"mkts":[)" + market("m3", 1, "202603011015", "Altro") + "]}", "", false, 1},
        {"a cursor leading back to the same page ends the search", R"({"mkts":[]})",
         R"({"mkts":[)" + market("m4", 1, "202604011015", "Mercato") + R"(],"lstid":"m4"})",
         R"({"mkts":[)" + market("m4", 1, "202604011015", "Mercato") + R"(],"lstid":"m4"})", false, 2},
        {"the current list unanswered", "", "", "", std::nullopt, 0},
    };
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem> repository(dateCheck(MarketsType::standard));
    const auto body = fnd::json::decode<MarketsNewStandardRequest>(marketsCreateFixture("standard-create.json")).value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = server.requests().size();
        if (c.currents.empty()) server.route(current, Route(503, {}, "busy", "text/plain"));
        else server.route(current, Route(200, {}, c.currents, "application/json"));
        // The first page is asked for with an empty `lastId`, the next with the cursor the page
        // before it gave. Both cursor routes serve the row's second page, as a row uses one of
        // them at most.
        server.route(scheduled + "?lastId=", Route(200, {}, c.firstPage, "application/json"));
        server.route(scheduled + "?lastId=m2", Route(200, {}, c.secondPage, "application/json"));
        server.route(scheduled + "?lastId=m4", Route(200, {}, c.secondPage, "application/json"));
        auto held = first(repository.holdsCreated(body));
        ASSERT_TRUE(held);
        // An unanswered list must come back as a failure and not as false: false would say that
        // the market was not created, which nobody knows at that point.
        ASSERT_EQ(held->isSuccess(), c.held.has_value());
        if (c.held) {
            EXPECT_EQ(held->value(), *c.held);
        }
        std::size_t scheduledReads = 0;
        const auto all = server.requests();
        for (auto request = all.begin() + static_cast<std::ptrdiff_t>(before); request != all.end(); ++request) {
            EXPECT_EQ(request->method, "GET");
            if (request->path == scheduled) ++scheduledReads;
        }
        // Counts the pages read as well as the answer. A market found among the current ones needs
        // no scheduled page, and a current list that fails ends the search before one is read.
        EXPECT_EQ(scheduledReads, c.scheduledReads);
        server.unroute(scheduled);
    }
}

// After a change whose reply never came: the market read again holds it when
// its version has moved on from the one the body carries and it bears the
// body's name; another's change (another name) or an unchanged version do not.
TEST_F(MarketsCreateNetworkTest, AChangedMarketIsOneWhoseVersionMovedOnAndThatBearsTheBodysName) {
    storeLogin("league", "T");
    const std::string path = "/ms/market/v1/standard/A/m7";
    // Each condition is broken on its own: version 2 with the right name gives false, and version
    // 3 named "Altro" gives false too. Only version 3 with "Mercato" counts as the body's own
    // change. The versions travel as strings.
    const struct {
        const char* name;
        Route answer;
        std::optional<bool> held;
    } cases[] = {
        {"a newer version with the body's name",
         Route(200, {}, R"({"id":"m7","vers":"3","mLabl":{"title":"Mercato"}})", "application/json"), true},
        {"the version the body carries",
         Route(200, {}, R"({"id":"m7","vers":"2","mLabl":{"title":"Mercato"}})", "application/json"), false},
        {"a newer version under another name",
         Route(200, {}, R"({"id":"m7","vers":"3","mLabl":{"title":"Altro"}})", "application/json"), false},
        {"no answer", Route(503, {}, "busy", "text/plain"), std::nullopt},
    };
    DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem> repository(dateCheck(MarketsType::standard));
    const auto body = fnd::json::decode<MarketsModifyStandardRequest>(marketsCreateFixture("standard-modify.json")).value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = server.requests().size();
        server.route(path, c.answer);
        auto held = first(repository.holdsModified(body));
        ASSERT_TRUE(held);
        // The 503 row has no expected value, so its result must be a failure, which keeps
        // "unknown" apart from "not changed".
        ASSERT_EQ(held->isSuccess(), c.held.has_value());
        if (c.held) {
            EXPECT_EQ(held->value(), *c.held);
        }
        const auto sent = server.requests();
        // One read of the market itself settles the question, at a path made of the kind, the
        // division and the market's id; no list is searched.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().method, "GET");
        EXPECT_EQ(sent.back().path, path);
    }
}

// Checks the sizes straight after subscribing, with no pumping in between, so the values must be
// delivered inside `subscribe` itself. That is also why the returned subscriptions need not be
// kept.
TEST_F(MarketsCreateNetworkTest, TheOfflineRepositoryAnswersSuccessAtOnceWithoutSending) {
    MockMarketsCreateWizardNetworkRepository repository;
    std::vector<fnd::VoidResult> results;
    auto collect = [&](const fnd::VoidResult& result) { results.push_back(result); };
    repository.createMarket({}).subscribe(collect);
    repository.modifyMarket({}).subscribe(collect);
    repository.validateStartDate(marketsCreateDate("2026-03-01 10:15:00"), "A").subscribe(collect);
    ASSERT_EQ(results.size(), 3u);
    for (const auto& result : results) EXPECT_TRUE(result.isSuccess());
    std::vector<fnd::Result<bool>> held;
    auto collectHeld = [&](const fnd::Result<bool>& result) { held.push_back(result); };
    repository.holdsCreated({}).subscribe(collectHeld);
    repository.holdsModified({}).subscribe(collectHeld);
    ASSERT_EQ(held.size(), 2u);
    // The answer is a successful false, not a failure: with this repository the question is
    // settled, where an unanswered server would leave it open.
    for (const auto& result : held) EXPECT_FALSE(result.value()) << "it holds no market";
    EXPECT_TRUE(server.requests().empty());
}
