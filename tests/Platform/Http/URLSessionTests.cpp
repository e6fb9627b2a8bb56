/*
 * Runs URLSession against a loopback server and checks its connection limit, callback queue,
 * cache, cancelling and downloads. A task is made with a completion and started by resume(); the
 * completion runs on another thread and records how the task ended, while the test thread waits on
 * a condition variable with a time-out. Whether a reply came from the cache or the network is
 * judged by the server's own count of requests.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "Platform/Http/URLCache.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Http/URLSession.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDir.hpp"

using drovo::test::LoopbackServer;
using drovo::test::Route;
using http::URLRequest;
using http::URLSession;

namespace {

URLRequest req(const std::string& url, http::CachePolicy policy = http::CachePolicy::useProtocolCachePolicy) {
    return URLRequest(*fnd::URL::fromString(url), policy, 60);
}

// Results of finished tasks, shared between the completions and the waiting test. Entries are in
// the order in which tasks ended, not the order in which they were started. It must outlive the
// tasks that record into it.
struct Ends {
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
    int offQueue = 0;
    std::vector<long> codes;
    std::vector<std::string> bodies;
    bool wait(int n, double seconds = 20) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return count >= n; });
    }
};

// Exactly one code and one body are added per call, 0 standing for no error and an empty string
// for no data, so the same index in both lists means the same task. The queue is held by value and
// ends by reference.
http::URLSessionTask::DataCompletion recorder(Ends& ends, const dispatch::QueuePtr& queue) {
    return
        [&ends, queue](std::optional<http::Bytes> data, std::optional<http::HTTPURLResponse>, std::optional<fnd::Error> error) {
            std::lock_guard lock(ends.mutex);
            ++ends.count;
            if (!queue->isCurrent()) ++ends.offQueue;
            ends.codes.push_back(error ? error->code() : 0);
            ends.bodies.push_back(data ? http::toString(*data) : "");
            ends.cv.notify_all();
        };
}

} // namespace

TEST(URLSession, HoldsTheConnectionLimitPerHostAndCallsBackOnItsSerialQueue) {
    LoopbackServer server;
    Route slow{200, {}, "img"};
    // The pause keeps requests open long enough to overlap; with instant replies the limit might
    // never be put to the test. At eight at a time, 50 requests take seven rounds of 0.05 s, or
    // about 0.35 s, well within the wait.
    slow.delaySeconds = 0.05;
    server.route("/i", slow);
    http::URLSessionConfiguration configuration;
    configuration.httpMaximumConnectionsPerHost = 8;
    auto session = URLSession::make(configuration);
    Ends ends;
    for (int i = 0; i < 50; ++i) session->dataTask(req(server.url("/i")), recorder(ends, session->delegateQueue()))->resume();
    ASSERT_TRUE(ends.wait(50));
    EXPECT_EQ(ends.offQueue, 0);
    EXPECT_LE(server.maxConcurrentRequests(), 8);
    for (long c : ends.codes) EXPECT_EQ(c, 0);
}

TEST(URLSession, StoresRepliesInItsCacheAndAnswersFromIt) {
    LoopbackServer server;
    // max-age=3600 keeps this reply fresh for an hour, so a later request may be answered without
    // the server. The next route's no-store forbids keeping the reply at all.
    server.route("/img", Route{200, {{"Cache-Control", "max-age=3600"}}, "PNGDATA", "image/png"});
    server.route("/private", Route{200, {{"Cache-Control", "no-store"}}, "secret"});
    drovo::test::TempDir caches;
    http::URLSessionConfiguration configuration;
    configuration.urlCache = std::make_shared<http::URLCache>(20971520, 104857600, "ImageCache", caches.path());
    auto session = URLSession::make(configuration);
    Ends ends;
    session->dataTask(req(server.url("/img")), recorder(ends, session->delegateQueue()))->resume();
    session->dataTask(req(server.url("/private")), recorder(ends, session->delegateQueue()))->resume();
    // Both must have ended before the image is asked for again: only then is its reply in the
    // cache. These two may end in either order, but the third is sure to be at index 2.
    ASSERT_TRUE(ends.wait(2));
    EXPECT_TRUE(configuration.urlCache->cachedResponse(req(server.url("/img"))));
    EXPECT_FALSE(configuration.urlCache->cachedResponse(req(server.url("/private"))));

    session->dataTask(req(server.url("/img")), recorder(ends, session->delegateQueue()))->resume();
    ASSERT_TRUE(ends.wait(3));
    EXPECT_EQ(ends.bodies[2], "PNGDATA");
    EXPECT_EQ(server.requestCount(), 2u); // the fresh stored reply answered

    // A new session on the same folder, as after a restart.
    http::URLSessionConfiguration again;
    again.urlCache = std::make_shared<http::URLCache>(20971520, 104857600, "ImageCache", caches.path());
    EXPECT_EQ(http::toString(again.urlCache->cachedResponse(req(server.url("/img")))->data), "PNGDATA");
}

TEST(URLSession, ACancelledTaskTheServerHeldSaysItMayHaveArrived) {
    LoopbackServer server;
    Route late{200, {}, "late"};
    // Holds the answer back for a second, so that the cancel arrives after the request has reached
    // the server but before any reply.
    late.delaySeconds = 1;
    server.route("/held", late);
    auto session = URLSession::make({});
    std::mutex mutex;
    std::condition_variable cv;
    std::optional<fnd::Error> ended;
    auto task = session->dataTask(req(server.url("/held")), [&](std::optional<http::Bytes>, std::optional<http::HTTPURLResponse>,
                                                                std::optional<fnd::Error> error) {
        std::lock_guard lock(mutex);
        // An end without an error is recorded as a made-up one, so the wait below finishes at once
        // and the check for cancelled fails, instead of the test running into its time-out.
        ended = error.value_or(fnd::Error("none", 0));
        cv.notify_all();
    });
    task->resume();
    // Waits up to 4000 times 5 ms, or 20 s, for the server to have counted the request. A cancel
    // sent sooner might stop a request that had never left, which is a different case.
    for (int i = 0; i < 4000 && server.requestCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.requestCount(), 1u);
    task->cancel();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return ended.has_value(); }));
    EXPECT_TRUE(http::URLError::is(*ended, http::URLError::cancelled));
    EXPECT_TRUE(http::URLError::mayHaveArrived(*ended));
}

TEST(URLSession, CancelEndsATaskOnceAndDownloadsHandOverAFile) {
    LoopbackServer server;
    Route slow{200, {}, "late"};
    slow.delaySeconds = 0.3;
    server.route("/slow", slow);
    server.route("/clip", Route{200, {}, std::string(50000, 'c')});
    auto session = URLSession::make({});
    Ends ends;
    auto task = session->dataTask(req(server.url("/slow")), recorder(ends, session->delegateQueue()));
    task->resume();
    task->cancel();
    ASSERT_TRUE(ends.wait(1));
    // The reply was due after 0.3 s, so half a second is enough for a second, unwanted completion
    // to show up in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(ends.codes[0], http::URLError::cancelled);

    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::uintmax_t size = 0;
    std::filesystem::path location;
    session
        ->downloadTask(req(server.url("/clip")),
                       [&](std::optional<std::filesystem::path> file, std::optional<http::HTTPURLResponse> response,
                           std::optional<fnd::Error> error) {
                           std::lock_guard lock(m);
                           EXPECT_FALSE(error);
                           EXPECT_EQ(response->statusCode(), 200);
                           if (file) {
                               location = *file;
                               // The size has to be read here, inside the callback, because the
                               // file is gone soon after it returns.
                               size = std::filesystem::file_size(*file);
                           }
                           done = true;
                           cv.notify_all();
                       })
        ->resume();
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return done; }));
    EXPECT_EQ(size, 50000u);
    lock.unlock();
    // The wait above can end before the session has got round to deleting the file, hence the
    // short pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(location)); // the temporary file goes after the callback
}

TEST(URLSession, CachePoliciesDecideBetweenStoreAndNetwork) {
    using http::CachePolicy;
    LoopbackServer server;
    // No freshness information: the protocol's policy goes to the network.
    server.route("/img", Route{200, {}, "PNGDATA", "image/png"});
    drovo::test::TempDir caches;
    http::URLSessionConfiguration configuration;
    configuration.urlCache = std::make_shared<http::URLCache>(1 << 20, 1 << 22, "ImageCache", caches.path());
    auto session = URLSession::make(configuration);
    Ends ends;
    // Runs one request to its end before returning, so the last code and body belong to that
    // request and the server's count is settled.
    auto run = [&](CachePolicy policy) {
        int before = ends.count;
        session->dataTask(req(server.url("/img"), policy), recorder(ends, session->delegateQueue()))->resume();
        EXPECT_TRUE(ends.wait(before + 1));
    };

    // Nothing stored yet: "don't load" fails without touching the network.
    run(CachePolicy::returnCacheDataDontLoad);
    EXPECT_EQ(ends.codes.back(), http::URLError::resourceUnavailable);
    EXPECT_EQ(server.requestCount(), 0u);

    struct Case {
        CachePolicy policy;
        bool fromNetwork;
    };
    // The order matters, as each row works on what the earlier ones left in the cache: the first
    // fills it, and the two that follow are answered from it. The reply has no freshness
    // information, so the protocol's policy asks the server again even though a copy is stored.
    const Case cases[] = {
        {CachePolicy::useProtocolCachePolicy, true},                                                    // stores the reply
        {CachePolicy::returnCacheDataDontLoad, false},                                                  // stored now
        {CachePolicy::returnCacheDataElseLoad, false},     {CachePolicy::useProtocolCachePolicy, true}, // stale without max-age
        {CachePolicy::reloadIgnoringLocalCacheData, true}, {CachePolicy::reloadIgnoringLocalAndRemoteCacheData, true},
    };
    for (const auto& c : cases) {
        auto before = server.requestCount();
        run(c.policy);
        EXPECT_EQ(ends.codes.back(), 0) << toRaw(c.policy);
        EXPECT_EQ(ends.bodies.back(), "PNGDATA") << toRaw(c.policy);
        // Compares the growth of the server's count in this row alone, so a row that should use
        // the cache must add nothing.
        EXPECT_EQ(server.requestCount() - before, c.fromNetwork ? 1u : 0u) << toRaw(c.policy);
    }

    // A session without a cache has nothing stored either; downloads are
    // never answered from a cache.
    auto bare = URLSession::make({});
    // Ends is shared with the earlier session and already counts seven tasks, one before the table
    // and six in it, so the wait has to be for one more than that.
    int before = ends.count;
    bare->dataTask(req(server.url("/img"), CachePolicy::returnCacheDataDontLoad), recorder(ends, bare->delegateQueue()))
        ->resume();
    ASSERT_TRUE(ends.wait(before + 1));
    EXPECT_EQ(ends.codes.back(), http::URLError::resourceUnavailable);
    std::promise<long> downloaded;
    session
        ->downloadTask(req(server.url("/img"), CachePolicy::returnCacheDataDontLoad),
                       [&](std::optional<std::filesystem::path> file, std::optional<http::HTTPURLResponse>,
                           std::optional<fnd::Error> error) {
                           EXPECT_FALSE(file);
                           // A promise takes only one value and a second set_value would throw, so
                           // this also depends on the completion running once.
                           downloaded.set_value(error ? error->code() : 0);
                       })
        ->resume();
    // Taking the future after the task has started is fine, since the promise keeps a value that
    // was set earlier.
    auto result = downloaded.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(result.get(), http::URLError::resourceUnavailable);
    // The four requests are the table's four network rows; the "don't load" tasks before and after
    // it added none.
    EXPECT_EQ(server.requestCount(), 4u);
}
