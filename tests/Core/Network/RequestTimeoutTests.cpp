// A reply that never comes, made by the transport itself without a minute's
// wait: the program's wait for one path is shortened while the loopback
// server holds it, and put back to the stated one afterwards.
#include <gtest/gtest.h>

#include "NetworkTestSupport.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/UnansweredRoute.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Each test holds one path on the loopback server and reads both the interval a built request
// carries and what a run of it yields. The UnansweredRoute object governs the wait: under one
// second from its construction, 60 again after its scope closes or after answerAll. The inner
// scopes are therefore part of what is tested, and a request has to be built on the right side of
// them.
const std::string shortenedPath = "/v1_squadre/squadra";
const std::string shortenedPathReply = R"({"success":true,"update":true,"data":{"name":"Roma"}})";

class RequestTimeoutTest : public NetworkTest {};

TEST_F(RequestTimeoutTest, AHeldRequestTimesOutAfterItLeftWhileOtherPathsWaitAsStated) {
    server.route("/v1_players/list", Route(200, {}, R"([{"id":7,"name":"Totti"}])", "application/json"));
    {
        UnansweredRoute unanswered(server, shortenedPath);
        EXPECT_LT(TeamService().makeURLRequest().value().timeoutInterval(), 1);
        EXPECT_EQ(PlayerListService().makeURLRequest().value().timeoutInterval(), 60);

        // The wait has run out by the time this returns, so the answer given further down can't
        // change `held`. A timed-out request may still have reached the server, which is what
        // mayHaveArrived reports and the arrival count confirms.
        auto held = run(TeamService());
        ASSERT_TRUE(held && held->isFailure());
        EXPECT_EQ(held->error(), http::URLError::make(http::URLError::timedOut));
        EXPECT_TRUE(http::URLError::mayHaveArrived(held->error()));
        EXPECT_TRUE(pumpUntil([&] { return unanswered.arrived() == 1; })) << "the request left before the time-out";
        unanswered.answer(Route(200, {}, shortenedPathReply, "application/json"));

        // A second path is served normally while the first is held, which shows that the
        // shortening applies to one path and not to the whole client.
        auto other = run(PlayerListService());
        ASSERT_TRUE(other && other->isSuccess());
        EXPECT_EQ(other->value().size(), 1u);
    }
    EXPECT_EQ(TeamService().makeURLRequest().value().timeoutInterval(), 60);
}

TEST_F(RequestTimeoutTest, OnceTheWaitIsBackAHeldRequestGetsItsLateReply) {
    {
        UnansweredRoute unanswered(server, shortenedPath);
        EXPECT_LT(TeamService().makeURLRequest().value().timeoutInterval(), 1);
    }
    HeldRoute held(server, shortenedPath);
    std::optional<fnd::Result<ResponseWrapper<SampleTeam>>> result;
    // Called directly instead of through run(), because this thread has to release the held reply
    // itself before a result can exist.
    TeamService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                          [&](fnd::Result<ResponseWrapper<SampleTeam>> r) { result = std::move(r); });
    ASSERT_TRUE(pumpUntil([&] { return held.arrived() == 1; }));
    held.answer(Route(200, {}, shortenedPathReply, "application/json"));
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->isSuccess());
    EXPECT_EQ(result->value().data->name, "Roma");
}

// A retry once the server answers again: the program waits for it as it
// always does and gets the reply.
TEST_F(RequestTimeoutTest, ARetryAfterTheTimeOutGetsTheReplyTheServerGivesAll) {
    // No inner scope here: the object outlives the retry, so it is answerAll that brings the
    // interval back to 60.
    UnansweredRoute unanswered(server, shortenedPath);
    auto first = run(TeamService());
    ASSERT_TRUE(first && first->isFailure());
    EXPECT_EQ(first->error(), http::URLError::make(http::URLError::timedOut));
    unanswered.answerAll(Route(200, {}, shortenedPathReply, "application/json"));
    EXPECT_EQ(TeamService().makeURLRequest().value().timeoutInterval(), 60);
    auto retry = run(TeamService());
    ASSERT_TRUE(retry && retry->isSuccess());
    EXPECT_EQ(retry->value().data->name, "Roma");
}

} // namespace
