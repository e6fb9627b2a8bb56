// The live poller against a loopback server on the virtual clock: the
// request it sends, its waits after successes and failures, what it
// publishes and reports, and its end when released.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATestSupport.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

// Two clocks are at work here. The server answers in real time, so tests wait for it with
// pumpUntil, while the source's waits run on the virtual clock, which moves when a test advances
// it. start() subscribes to the relay and records each envelope with the virtual uptime at its
// arrival. Index 0 of the record is the relay's own initial envelope, so the answer to the first
// request is index 1 and publishedCount(2) means that the first poll is finished.
class LivePolling : public LiveSerieATest {
protected:
    // The day comes first here and in make(), but the path has the season first: the defaults 5
    // and 19 ask for /live/19/live_5.json.
    void start(std::int64_t day = 5, std::int64_t season = 19) {
        source = LiveNetworkDataSource::make(day, season, http::CachePolicy::reloadRevalidatingCacheData, 2);
        // The callback writes into the fixture through this, so the subscription must not deliver
        // once published is gone. Members are destroyed in reverse order, and subscription is
        // declared last.
        subscription = source->liveRelay().asObservable().subscribe([this](const LiveEnvelope& envelope) {
            published.push_back({dispatch::Clock::uptime(), envelope});
        });
    }
    // Waits (real time) until `count` envelopes are published.
    bool publishedCount(std::size_t count) {
        // More envelopes than asked for also satisfy the wait, so a test that needs an exact
        // number compares published.size() itself.
        return pumpUntil([&] { return published.size() >= count; }, 10);
    }
    // Lets the virtual clock run `seconds`; true when no request arrived meanwhile.
    bool quietFor(double seconds) {
        // The count is read before the clock moves, so a request set off by the advance itself is
        // noticed too. A true result comes only after pumpUntil has given up, so each quiet check
        // costs its full real wait.
        const auto before = server.requestCount();
        dispatch::TestMode::advance(seconds);
        return !pumpUntil([&] { return server.requestCount() != before; }, 0.3);
    }

    // The uptime is virtual, so the difference of two entries is the polling interval itself,
    // without the time the loopback server took.
    struct Published {
        double uptime;
        LiveEnvelope envelope;
    };
    std::shared_ptr<LiveNetworkDataSource> source;
    std::vector<Published> published;
    rx::Disposable subscription;
};

TEST_F(LivePolling, AskesForTheSeasonsMatchdayWithoutCredentialsAndAgainTenSecondsAfterASuccess) {
    serveLive(liveFileJson(livePlayerJson(1, 5), LiveMatchJson{}.json()));
    start();
    // The relay's own empty envelope, then the file, at once.
    ASSERT_TRUE(publishedCount(2));
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.path, "/live/19/live_5.json");
    EXPECT_FALSE(request.hasHeader("app_key"));
    EXPECT_FALSE(request.hasHeader("user_token"));
    EXPECT_FALSE(request.hasHeader("lega_token"));
    EXPECT_FALSE(published[0].envelope.data);
    ASSERT_TRUE(published[1].envelope.data);
    EXPECT_EQ(published[1].envelope.data->players.size(), 1u);
    ASSERT_TRUE(source->currentResponse());
    EXPECT_EQ(source->currentResponse()->data->serieAMatches.size(), 1u);

    // Stopping at 9.5 s and then adding 0.5 s pins the wait from both sides: nothing is asked
    // before 9.5 s, and the request is out once 10 s are reached.
    EXPECT_TRUE(quietFor(9.5));
    dispatch::TestMode::advance(0.5);
    ASSERT_TRUE(publishedCount(3));
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_DOUBLE_EQ(published[2].uptime - published[1].uptime, 10);
}

TEST_F(LivePolling, FailuresWaitOneThenTwoSecondsAndPublishTheEmptyEnvelopeUntilASuccess) {
    serveLive("down", 500);
    start();
    // The second envelope stands for the failed request. It has no data although its success flag
    // is true, so a subscriber has to look at the data to tell it from an arrived file.
    ASSERT_TRUE(publishedCount(2));
    EXPECT_FALSE(published[1].envelope.data);
    EXPECT_TRUE(published[1].envelope.success);
    EXPECT_FALSE(source->currentResponse());
    ASSERT_FALSE(crash->errors().empty());
    const auto reported = crash->errors().back();
    EXPECT_EQ(reported.domain(), "Live Error " + std::to_string(reported.code()));
    EXPECT_TRUE(reported.userInfo().count("full-error"));
    ASSERT_TRUE(reported.userInfo().count("path"));
    EXPECT_EQ(reported.userInfo().at("path"), fnd::Value(server.url("/live/19/live_5.json")));

    // 1 s, then 2 s.
    EXPECT_TRUE(quietFor(0.9));
    dispatch::TestMode::advance(0.1);
    ASSERT_TRUE(publishedCount(3));
    EXPECT_TRUE(quietFor(1.9));
    // The good file is put in place after the quiet 1.9 s and before the last 0.1 s, so the third
    // request, 1 + 2 = 3 s after the first, is the one that gets it.
    serveLive(liveFileJson("", LiveMatchJson{}.json()));
    dispatch::TestMode::advance(0.1);
    ASSERT_TRUE(publishedCount(4));
    ASSERT_TRUE(published[3].envelope.data);
    EXPECT_EQ(server.requestCount(), 3u);

    // After a success a failure publishes nothing, and the back-off starts at 1 s again.
    serveLive("not json");
    // Earlier failures have already left reports, so the new one is recognised by the count
    // growing past this value.
    const auto reports = crash->errors().size();
    dispatch::TestMode::advance(10);
    // The failure's report comes once the answer was read, so its retry is scheduled by then.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 4u && crash->errors().size() > reports; }));
    EXPECT_TRUE(quietFor(0.9));
    EXPECT_EQ(published.size(), 4u);
    // The last good file stays the current response through a later failure.
    ASSERT_TRUE(source->currentResponse());
    dispatch::TestMode::advance(0.1);
    EXPECT_TRUE(pumpUntil([&] { return server.requestCount() == 5u; }));
}

TEST_F(LivePolling, BrokenFilesPublishNothingOnceAFileArrived) {
    serveLive(liveFileJson(livePlayerJson(1, 5), LiveMatchJson{}.json()));
    start();
    ASSERT_TRUE(publishedCount(2));
    const std::string broken[] = {
        "{\"success\":true,\"update\":true,\"data\":{\"pl\":[",
        R"({"success":true,"update":true,"data":{"pl":{},"inc":[]}})",
        "<html>",
    };
    // The good file took the first request; each broken body adds exactly one.
    std::size_t requests = 1;
    for (const auto& body : broken) {
        SCOPED_TRACE(body);
        serveLive(body);
        const auto reports = crash->errors().size();
        // Each turn is past the wait before it (10 s after the success, at most 4 s after a failure).
        dispatch::TestMode::advance(10);
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == requests + 1 && crash->errors().size() > reports; }));
        ++requests;
    }
    // Still the relay's empty envelope and the one good file, after three failed answers.
    EXPECT_EQ(published.size(), 2u);
    EXPECT_EQ(source->currentResponse()->data->players.size(), 1u);
}

TEST_F(LivePolling, ReleasingTheSourceStopsThePollingAndSaysSo) {
    serveLive(liveFileJson("", LiveMatchJson{}.json()));
    start();
    ASSERT_TRUE(publishedCount(2));
    subscription.dispose();
    source.reset();
    // The wait after a success is 10 s, so a poll that was still alive would have asked again
    // within these 30 s.
    EXPECT_TRUE(quietFor(30));
    EXPECT_EQ(server.requestCount(), 1u);
    bool said = false;
    for (const auto& line : crash->lines()) said = said || line.find("LiveNetworkDataSource disposed") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(LivePolling, TheCurrentMatchdayComesFromTheStoredTimer) {
    // Both files are served beforehand, under season 19 day 0 and season 24 day 7, so the path of
    // each request shows which one the source chose.
    serveLive(liveFileJson("", ""), 200, 19, 0);
    serveLive(liveFileJson("", ""), 200, 24, 7);
    auto withoutTimer = LiveNetworkDataSource::makeForCurrentMatchday();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1u; }));
    EXPECT_EQ(server.requests().back().path, "/live/19/live_0.json");
    storeTimer(7, 24);
    // The first source is still alive, but the virtual clock has not moved since its answer, so
    // the second request can only come from this one.
    auto withTimer = LiveNetworkDataSource::makeForCurrentMatchday();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2u; }));
    EXPECT_EQ(server.requests().back().path, "/live/24/live_7.json");
}

} // namespace
} // namespace drovo::test
