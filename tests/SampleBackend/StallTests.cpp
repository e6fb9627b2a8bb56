// The sample back-end stalled, as a server stopped for a while and let go: what
// comes meanwhile waits, then is answered in the order it came, and a write
// the client gave up on is still carried out, once.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "MarketsTestSupport.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Stall.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::RequestRoute;
using sample::SampleBackend;
using Clock = std::chrono::steady_clock;

// A team of Lega Demo, whose administrator the demo user is.
constexpr int demoTeam = 72;

// The demo user's session in Lega Demo, as the login opens it.
httplib::Headers leagueHeaders(SampleBackend& backend) {
    return {{"app_key", SampleBackend::apiKey},
            {"user_token", backend.openSession(SampleBackend::demoUsername)->userToken},
            {"lega_token", "token-7"}};
}

// The administrators' total on the team, as the credits list gives it; none when the list does not come.
std::optional<int> bonusMalusOf(SampleBackend& backend, int team) {
    httplib::Client client("127.0.0.1", backend.server().port());
    client.set_read_timeout(30);
    auto reply = client.Get("/v1_legaSquadra/crediti", leagueHeaders(backend));
    if (!reply) return std::nullopt;
    const auto parsed = json::parse(reply->body, nullptr, false);
    if (!parsed.is_object() || !parsed["data"].is_array()) return std::nullopt;
    for (const auto& row : parsed["data"])
        if (row.value("id", 0) == team) return row.value("bonus_malus", 0);
    return std::nullopt;
}

// Adds to the team's credits, as the credits editor sends it; false when no reply came within `seconds`.
bool addCredits(SampleBackend& backend, int team, int amount, double seconds) {
    httplib::Client client("127.0.0.1", backend.server().port());
    client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    httplib::Headers headers{{"app_key", SampleBackend::apiKey}, {"Authorization", "Bearer " + marketTokenFor(backend, "jwt-7")}};
    const json body = json::array({{{"tid", team}, {"xbdg", amount}, {"divis", ""}}});
    auto reply = client.Post("/ms/market/v1/team/credits", headers, body.dump(), "application/json");
    return reply && reply->status == 200;
}

// Waits (on the condition, a bound only against a hang) until that many requests are held.
bool heldSoon(SampleBackend& backend, int count) {
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (backend.heldRequests() != count && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return backend.heldRequests() == count;
}

TEST(SampleBackendStall, AWriteGivenUpOnIsCarriedOutOnceBeforeTheReadsThatCameAfterIt) {
    SampleBackend backend;
    const auto before = bonusMalusOf(backend, demoTeam);
    ASSERT_TRUE(before.has_value());
    const double seconds = 2;
    backend.armStall({{"POST", "ms/market/v1/team/credits"}, seconds, false});
    EXPECT_EQ(bonusMalusOf(backend, demoTeam), before) << "an armed stall holds nothing before its route's request";

    const auto sent = Clock::now();
    EXPECT_FALSE(addCredits(backend, demoTeam, 5, 0.3)) << "the client gives up on the stalled write";
    EXPECT_FALSE(backend.stallArmed()) << "the write began the stall";
    // A read asked after the client gave up waits for the stall's end, then
    // finds the write carried out (it came first).
    auto read = std::async(std::launch::async, [&] { return bonusMalusOf(backend, demoTeam); });
    ASSERT_TRUE(heldSoon(backend, 2)) << "the write and the read wait";
    EXPECT_EQ(read.get(), *before + 5);
    EXPECT_GE(Clock::now() - sent, std::chrono::duration<double>(seconds)) << "nothing was answered before the stall's end";

    // Spent: the next write is answered at once, and adds once more.
    EXPECT_TRUE(addCredits(backend, demoTeam, 5, seconds));
    EXPECT_EQ(bonusMalusOf(backend, demoTeam), *before + 10);
    EXPECT_EQ(backend.heldRequests(), 0);
}

TEST(SampleBackendStall, ARouteOnlyStallHoldsThatRouteAndAnswersTheOthers) {
    SampleBackend backend;
    backend.armStall({{"GET", "v1_legaSquadra/crediti"}, 60, true});
    auto read = std::async(std::launch::async, [&] { return bonusMalusOf(backend, demoTeam); });
    ASSERT_TRUE(heldSoon(backend, 1));
    // A write of another route goes through while the read still waits.
    EXPECT_TRUE(addCredits(backend, demoTeam, 3, 20));
    EXPECT_EQ(backend.heldRequests(), 1) << "the read is still held";
    auto second = std::async(std::launch::async, [&] { return bonusMalusOf(backend, demoTeam); });
    ASSERT_TRUE(heldSoon(backend, 2)) << "the route's next request waits too";
    // Let go: both reads are answered, with the write carried out before them.
    backend.releaseReplies();
    const auto first = read.get();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(second.get(), first);
}

// Armed for as long as a stall may last, begun by its route's write: the
// whole back-end waits until let go, then answers in order, and the stall is spent.
TEST(SampleBackendStall, AStallOfTheWholeBackEndBegunByItsRouteLastsUntilLetGo) {
    SampleBackend backend;
    const auto before = bonusMalusOf(backend, demoTeam);
    ASSERT_TRUE(before.has_value());
    backend.armStall({{"POST", "ms/market/v1/team/credits"}, sample::Stall::longestSeconds, false});
    EXPECT_FALSE(addCredits(backend, demoTeam, 4, 0.3)) << "the client gives up on the stalled write";
    EXPECT_FALSE(backend.stallArmed());
    auto read = std::async(std::launch::async, [&] { return bonusMalusOf(backend, demoTeam); });
    ASSERT_TRUE(heldSoon(backend, 2)) << "the write and a read of another route wait";
    EXPECT_EQ(read.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "nothing answered before the release";

    backend.releaseReplies();
    EXPECT_EQ(read.get(), *before + 4) << "answered after the write it came behind";
    EXPECT_EQ(backend.heldRequests(), 0);
    EXPECT_TRUE(addCredits(backend, demoTeam, 1, 20)) << "spent: the next write is answered";
    EXPECT_EQ(bonusMalusOf(backend, demoTeam), *before + 5);
}

TEST(SampleBackendStall, ARouteReadsAsAMethodAndAPathPrefix) {
    struct Case {
        const char* text;
        std::optional<RequestRoute> route;
    };
    const Case cases[] = {
        {"POST /ms/market/v1/team/credits", RequestRoute{"POST", "ms/market/v1/team/credits"}},
        {"GET v1_lega", RequestRoute{"GET", "v1_lega"}},
        {"*", RequestRoute{"*", ""}},
        {"* v1_", RequestRoute{"*", "v1_"}},
        {"DELETE", RequestRoute{"DELETE", ""}},
        {"", std::nullopt},
        {"post v1_lega", std::nullopt},
        {"GET v1_lega extra", std::nullopt},
        {"GET v1_lega?x=1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto route = RequestRoute::parse(c.text);
        ASSERT_EQ(route.has_value(), c.route.has_value());
        if (!route) continue;
        EXPECT_EQ(route->method, c.route->method);
        EXPECT_EQ(route->prefix, c.route->prefix);
    }
    const RequestRoute credits{"POST", "ms/market/v1/team/credits"};
    EXPECT_TRUE(credits.matches("POST", "ms/market/v1/team/credits"));
    EXPECT_FALSE(credits.matches("GET", "ms/market/v1/team/credits"));
    EXPECT_FALSE(credits.matches("POST", "v1_legaSquadra/crediti"));
    EXPECT_TRUE(RequestRoute{}.matches("PUT", "anything"));
}

} // namespace
} // namespace drovo::test
