// Download sessions on real threads: a finished download, a transfer broken
// off mid-body and continued from its resume data, cancellation and the end
// of a session.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "Sellovrin/Host/DownloadSession.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/RawHttpServer.hpp"

namespace sellovrintest {
namespace {

using sellovrin::host::DownloadSession;
using sellovrin::host::DownloadSessionDelegate;
using sellovrin::host::DownloadTask;

// The letters step by 7 through the alphabet, so the pattern repeats after 26 bytes: a, h, o, v, c
// and so on. Half the body is 100000 bytes, 4 more than a multiple of 26, so the second half
// begins with 'c' and not 'a'. A resumed download that joined on the start of the body would
// therefore give a different digest.
std::string downloadBody() {
    std::string body;
    for (int i = 0; i < 200000; ++i) body += static_cast<char>('a' + (i * 7) % 26);
    return body;
}

// Answers the first request with half the body and a dropped connection,
// later ones with the rest when asked for a range of the same version.
class ResumingDownloadServer {
public:
    explicit ResumingDownloadServer(bool dropFirst = true)
        : body(downloadBody()), server([this, dropFirst](const drovo::test::RecordedRequest& request, int socket) {
              // The counter is raised atomically and its new value kept in n, so a request keeps
              // its own number even if another arrives meanwhile. The first one gets 1.
              int n = ++count;
              auto range = request.header("Range");
              if (n == 1 && dropFirst) {
                  // The header promises all 200000 bytes but 100000 follow, which makes the client
                  // see a transfer broken off and not a short file. The ETag is what the client
                  // must send back in If-Range to continue, and the cookie lets the test see that
                  // it is kept from a failed transfer.
                  drovo::test::RawHttpServer::sendAll(
                      socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nETag: \"v1\"\r\nSet-Cookie: seen=1; Path=/\r\n\r\n" + body.substr(0, body.size() / 2));
                  return;
              }
              // A range is honoured when If-Range repeats the ETag with its quotes. Otherwise
              // control falls through to the full 200 answer, which must replace what the client
              // already has.
              if (!range.empty() && request.header("If-Range") == "\"v1\"") {
                  // For "bytes=100000-" the text after '=' is "100000-", and stoul stops at the
                  // dash and gives 100000.
                  auto from = std::stoul(range.substr(range.find('=') + 1));
                  auto rest = body.substr(from);
                  // The last position in Content-Range is inclusive, hence size minus one: "bytes
                  // 100000-199999/200000".
                  drovo::test::RawHttpServer::sendAll(
                      socket, "HTTP/1.1 206 Partial Content\r\nContent-Length: " + std::to_string(rest.size()) +
                                  "\r\nContent-Range: bytes " + std::to_string(from) + "-" + std::to_string(body.size() - 1) +
                                  "/" + std::to_string(body.size()) + "\r\nETag: \"v1\"\r\n\r\n" + rest);
                  return;
              }
              drovo::test::RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                                              "\r\nETag: \"v1\"\r\n\r\n" + body);
          }) {}
    // The handler reaches body and count through this, so they are declared before server: members
    // are built in this order and destroyed in reverse, and both outlive the server.
    std::string body;
    std::atomic<int> count{0};
    drovo::test::RawHttpServer server;
};

// Callbacks arrive on the session's queue while the test waits on its own thread, so the fields
// they share are touched under mutex. When a task fails with resume data the recorder itself
// starts the follow-up task, so a test sees one download with two completions.
class DownloadRecorder : public DownloadSessionDelegate {
public:
    // The file is read before the lock is taken, so a waiting test is not held up by it. Nothing
    // is notified here: the completion that follows wakes the waiter.
    void didFinishDownloading(DownloadSession&, DownloadTask&, const std::filesystem::path& location) override {
        std::ifstream in(location, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::lock_guard lock(mutex);
        finished.push_back(bytes);
    }
    void didComplete(DownloadSession& session, DownloadTask& task, const std::optional<fnd::Error>& error) override {
        std::lock_guard lock(mutex);
        completions.push_back(error);
        stateAtCompletion = task.state();
        if (error && resumeNext) {
            auto it = error->userInfo().find(DownloadSession::resumeDataKey);
            if (it != error->userInfo().end()) {
                // The mutex is not recursive and is still held, so the new task's callbacks must
                // not run inside resume(). Returning without a notification keeps the waiter
                // asleep, since the download is not over yet.
                if (auto next = session.downloadTask(it->second)) next->resume();
                return;
            }
        }
        changed.notify_all();
    }
    void didBecomeInvalid(DownloadSession&, const std::optional<fnd::Error>&) override {
        std::lock_guard lock(mutex);
        invalid = true;
        changed.notify_all();
    }
    void didResumeAtOffset(DownloadSession&, DownloadTask&, std::int64_t offset, std::int64_t expected) override {
        std::lock_guard lock(mutex);
        resumedAt = offset;
        expectedTotal = expected;
    }
    template <class F>
    bool waitFor(F done) {
        // The predicate runs with the mutex held, so it may read the recorder's fields directly
        // but must not lock again. After 20 seconds its last value is returned, and a lost
        // callback fails the test instead of hanging it.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), done);
    }
    bool resumeNext = true;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> finished;
    // An empty optional stands for a task that ended without an error.
    std::vector<std::optional<fnd::Error>> completions;
    // It starts at a value other than completed, so the test can tell that didComplete really
    // stored the state.
    DownloadTask::State stateAtCompletion = DownloadTask::State::suspended;
    std::int64_t resumedAt = -1, expectedTotal = -1;
    bool invalid = false;
};

class SellovrinDownloadSession : public drovo::test::DispatchRealThreads {};

TEST_F(SellovrinDownloadSession, BrokenTransferContinuesFromItsResumeData) {
    ResumingDownloadServer server;
    auto recorder = std::make_shared<DownloadRecorder>();
    auto session = DownloadSession::make("app|clip|download_session", recorder, dispatch::Queue::makeSerial("test.downloads"));
    session->downloadTask(*fnd::URL::fromString(server.server.url("/clip")))->resume();
    // Both counts are needed: the first completion carries the error of the broken transfer, the
    // second ends the resumed one, and the file is delivered once.
    ASSERT_TRUE(recorder->waitFor([&] { return recorder->finished.size() == 1 && recorder->completions.size() == 2; }));
    EXPECT_EQ(server.count, 2);
    {
        // The block ends the lock before waitFor below takes the same mutex again.
        std::lock_guard lock(recorder->mutex);
        ASSERT_TRUE(recorder->completions[0]);
        EXPECT_EQ(recorder->completions[0]->code(), -1005);
        EXPECT_FALSE(recorder->completions[1]);
        EXPECT_EQ(recorder->stateAtCompletion, DownloadTask::State::completed);
        EXPECT_EQ(recorder->resumedAt, static_cast<std::int64_t>(server.body.size() / 2));
        EXPECT_EQ(sellovrin::SellovrinMediaManager::MD5FromString(recorder->finished[0]),
                  sellovrin::SellovrinMediaManager::MD5FromString(server.body));
    }
    auto second = server.server.requests().at(1);
    EXPECT_EQ(second.header("Range"), "bytes=" + std::to_string(server.body.size() / 2) + "-");
    EXPECT_EQ(second.header("Cookie"), "seen=1");
    session->finishTasksAndInvalidate();
    ASSERT_TRUE(recorder->waitFor([&] { return recorder->invalid; }));
    EXPECT_FALSE(session->downloadTask(*fnd::URL::fromString(server.server.url("/clip"))));
}

TEST_F(SellovrinDownloadSession, CancelGivesTheCancelledErrorAndInvalidationFollowsTheLastTask) {
    drovo::test::RawHttpServer slow([](const drovo::test::RecordedRequest&, int socket) {
        drovo::test::RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc");
        // Holding the connection open with 97 bytes still owed keeps the task running. The
        // cancellation 50 ms after the start falls well inside these 300 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    auto recorder = std::make_shared<DownloadRecorder>();
    auto session = DownloadSession::make("cancel", recorder, dispatch::Queue::makeSerial("test.downloads"));
    auto task = session->downloadTask(*fnd::URL::fromString(slow.url("/clip")));
    task->resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    session->invalidateAndCancel();
    ASSERT_TRUE(recorder->waitFor([&] { return recorder->invalid; }));
    std::lock_guard lock(recorder->mutex);
    // Once invalid is set the single completion must already be there, because the session reports
    // its own end after that of its last task.
    ASSERT_EQ(recorder->completions.size(), 1u);
    ASSERT_TRUE(recorder->completions[0]);
    EXPECT_EQ(recorder->completions[0]->code(), -999);
    // The absence of resume data also keeps the recorder from starting another task, as resumeNext
    // is true by default.
    EXPECT_EQ(recorder->completions[0]->userInfo().count(DownloadSession::resumeDataKey), 0u);
    EXPECT_TRUE(recorder->finished.empty());
}

TEST_F(SellovrinDownloadSession, SessionWithoutTasksBecomesInvalidAtOnceAndResumeDataIsChecked) {
    auto recorder = std::make_shared<DownloadRecorder>();
    auto session = DownloadSession::make("empty", recorder, dispatch::Queue::makeSerial("test.downloads"));
    EXPECT_FALSE(session->downloadTask(fnd::Value("not resume data")));
    // An object with a plausible url but none of the other resume details is turned down just like
    // a value of the wrong type.
    EXPECT_FALSE(session->downloadTask(fnd::Value(fnd::Value::Object{{"url", "http://h/"}})));
    session->finishTasksAndInvalidate();
    ASSERT_TRUE(recorder->waitFor([&] { return recorder->invalid; }));
}

} // namespace
} // namespace sellovrintest
