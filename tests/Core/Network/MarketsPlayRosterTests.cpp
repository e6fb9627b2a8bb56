// The roster of the playing team loaded through a market kind's roster
// endpoint against the loopback server.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "NetworkTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Sends a roster request for each subscription and checks that a reply, good or bad, reaches the
// subscriber as one element on the main queue, with no error or completion event. The endpoint
// struct supplies path and method, the fixture wraps it in a repository, and Events gathers what a
// subscription delivers. A test registers its reply first, subscribes, pumps the dispatch lanes
// until elements arrive, then settles so that a surplus event can show. The handlers hold Events
// by reference, so it has to outlive the subscription.
struct SealedBidRosterService : MarketsPlayRosterEndpoint<SealedBidRosterService> {
    SealedBidRosterService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return "v1/sealedbid/action/roster/" + division + "/" + marketId; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
};

// Must match the "A" and "m1" given to the fixture's repository; /ms/ is the microservices host
// set by the base fixture, and market/ is added in front of the service's own path.
const std::string rosterPath = "/ms/market/v1/sealedbid/action/roster/A/m1";

class MarketsPlayRosterTest : public NetworkTest {
protected:
    MarketsPlayRosterRepository repository{std::make_shared<SealedBidRosterService>("A", "m1")};

    // Subscribes once and collects every event, checking each element came on the main queue.
    struct Events {
        std::vector<fnd::Result<MarketsPlayRosterInfo>> elements;
        int errors = 0;
        int completions = 0;
        bool onMain = true;
    };
    rx::Disposable subscribe(Events& events) {
        return repository.getRosterInfo().subscribe(
            [&events](const fnd::Result<MarketsPlayRosterInfo>& r) {
                // Only ever ANDed, so a single element off the main queue leaves it false for
                // good.
                events.onMain = events.onMain && dispatch::Queue::main()->isCurrent();
                events.elements.push_back(r);
            },
            [&events](const fnd::Error&) { ++events.errors; }, [&events] { ++events.completions; });
    }
    void settle() {
        // Gives the client's thread real time to hand over a late event before the lanes are
        // drained; otherwise a second element could arrive after the counts were checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        dispatch::TestMode::runUntilIdle();
    }
};

} // namespace

TEST_F(MarketsPlayRosterTest, RepliesBecomeOneElementEach) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<MarketsPlayRosterInfo> info; // none: a failure element
        std::string domain;
    };
    MarketsPlayRosterInfo full{std::nullopt};
    full.playersInRole = {3, 8, 8, 6};
    full.winningPlayersByRole = {0, 1};
    full.playersInRoster = {{42, 12, 30}, {7, 1, 2}};
    full.numberOfUnderPlayers = 2;
    full.availableCredits = 140;
    // An absent key and an explicit null both give the default record, but a player lacking cpidf,
    // or a text for budg, fails the whole roster.
    const Case cases[] = {
        {"whole roster", 200,
         R"({"rstln":[3,8,8,6],"trstl":[0,1],"plyrs":[{"id":42,"cpidf":12,"cost":30},{"id":7,"cpidf":1,"cost":2}],)"
         R"("under":2,"budg":140})",
         full, ""},
        {"empty record", 200, "{}", MarketsPlayRosterInfo{std::nullopt}, ""},
        {"nulls", 200, R"({"rstln":null,"plyrs":null,"budg":null})", MarketsPlayRosterInfo{std::nullopt}, ""},
        {"player without release value", 200, R"({"plyrs":[{"id":42,"cost":30}]})", std::nullopt, "NSCocoaErrorDomain"},
        {"count of the wrong type", 200, R"({"budg":"140"})", std::nullopt, "NSCocoaErrorDomain"},
        {"markets error body", 400, R"({"code":"MK01","message":"closed"})", std::nullopt, "Server error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(rosterPath, Route(c.status, {}, c.body, "application/json"));
        Events events;
        auto subscription = subscribe(events);
        // The lanes run only when pumped, so an element here would have been delivered inside
        // subscribe itself.
        EXPECT_TRUE(events.elements.empty()) << "nothing within the subscription";
        ASSERT_TRUE(pumpUntil([&] { return !events.elements.empty(); }));
        settle();
        ASSERT_EQ(events.elements.size(), 1u);
        EXPECT_EQ(events.errors, 0);
        EXPECT_EQ(events.completions, 0);
        EXPECT_TRUE(events.onMain);
        const auto& element = events.elements[0];
        // Failures are elements holding a Result, which is why the error count stays 0 even for
        // the 400 reply.
        if (c.info) {
            ASSERT_TRUE(element.isSuccess()) << element.error().domain();
            EXPECT_TRUE(element.value() == *c.info);
        } else {
            ASSERT_TRUE(element.isFailure());
            EXPECT_EQ(element.error().domain(), c.domain);
            if (c.status == 400) {
                EXPECT_EQ(element.error().code(), 400);
                EXPECT_EQ(*element.error().userInfo().at("code").asString(), "MK01");
            }
        }
        subscription.dispose();
    }
}

TEST_F(MarketsPlayRosterTest, EverySubscriptionSendsItsOwnRequest) {
    server.route(rosterPath, Route(200, {}, R"({"budg":5})", "application/json"));
    storeLogin("league", "jwt-token");
    Events first, second, disposed;
    auto a = subscribe(first);
    auto b = subscribe(second);
    // Disposed before any lane runs, yet its request still goes out and makes up the third of the
    // three counted below.
    subscribe(disposed).dispose();
    ASSERT_TRUE(pumpUntil([&] { return first.elements.size() == 1 && second.elements.size() == 1; }));
    // A separate wait, because the disposed subscription yields no element that could tell when
    // its request has arrived.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 3; }));
    settle();
    EXPECT_EQ(first.elements.size(), 1u);
    EXPECT_EQ(second.elements.size(), 1u);
    EXPECT_EQ(first.elements[0].value().availableCredits, 5);
    EXPECT_TRUE(disposed.elements.empty()) << "a disposed subscriber receives nothing";
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, rosterPath);
        EXPECT_EQ(request.header("Authorization"), "Bearer jwt-token");
    }
    a.dispose();
    b.dispose();
}
