// Connections that fail before a reply: the transport closes some of those
// sockets itself, without its close hook, and reports the socket gone only
// afterwards. By then another thread may hold a file under the same number,
// which the network thread must never touch.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "HttpTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/TempDir.hpp"

using http::Client;
using http::URLError;
using http::URLRequest;
using httptest::Replies;

namespace {

// A listener on 127.0.0.1 that either accepts and at once closes, or never
// accepts with a full queue, so that a connect stays in progress.
class FailingListener {
public:
    enum class Kind { acceptThenClose, neverAccept };

    explicit FailingListener(Kind kind) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(fd_, kind == Kind::neverAccept ? 0 : 64), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (kind == Kind::neverAccept) {
            // Fill the accept queue: later connects wait for a SYN answer.
            for (int i = 0; i < 8; ++i) {
                int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
                fillers_.push_back(c);
            }
        } else {
            thread_ = std::thread([this] {
                for (;;) {
                    int c = accept(fd_, nullptr, nullptr);
                    if (c < 0) return;
                    close(c);
                }
            });
        }
    }
    ~FailingListener() {
        shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(fd_);
        for (int c : fillers_) close(c);
    }
    FailingListener(const FailingListener&) = delete;
    FailingListener& operator=(const FailingListener&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
    std::thread thread_;
};

int freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

TEST(HttpEngineSockets, FailedHandshakesLeaveOtherFilesUnderReusedNumbersAlone) {
    FailingListener closing(FailingListener::Kind::acceptThenClose);
    FailingListener silent(FailingListener::Kind::neverAccept);
    drovo::test::TempDir dir;
    const int refused = freePort();

    struct Case {
        std::string url;
        double timeout;
        URLError::Code code;
    };
    const std::string host = "127.0.0.1:";
    const std::vector<Case> cases = {
        {"https://" + host + std::to_string(closing.port()) + "/", 10, URLError::secureConnectionFailed},
        {"http://" + host + std::to_string(closing.port()) + "/", 10, URLError::networkConnectionLost},
        {"http://" + host + std::to_string(silent.port()) + "/", 0.2, URLError::timedOut},
        {"https://" + host + std::to_string(silent.port()) + "/", 0.2, URLError::timedOut},
        {"http://" + host + std::to_string(refused) + "/", 10, URLError::cannotConnectToHost},
    };

    // Meanwhile this thread opens and closes files, so that the numbers of
    // the closed sockets come back as directories and pipes.
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop.load()) {
            int d = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            int p[2];
            bool piped = pipe2(p, O_CLOEXEC) == 0;
            if (d >= 0) close(d);
            if (piped) {
                close(p[0]);
                close(p[1]);
            }
        }
    });

    Client client;
    auto queue = dispatch::Queue::makeSerial("test.engine.sockets");
    constexpr int rounds = 6;
    Replies replies(queue);
    for (int round = 0; round < rounds; ++round) {
        for (const auto& c : cases) {
            URLRequest request(*fnd::URL::fromString(c.url), http::CachePolicy::reloadIgnoringLocalCacheData,
                               c.timeout);
            client.request(std::move(request))->response(queue, replies.handler());
        }
    }
    const bool all = replies.waitFor(rounds * cases.size(), 30);
    stop = true;
    churn.join();
    ASSERT_TRUE(all) << replies.count() << " replies";

    // Replies come in any order: count each case's code.
    std::vector<int> seen(cases.size(), 0);
    for (const auto& reply : replies.replies()) {
        ASSERT_TRUE(reply.error) << reply.request.urlString();
        const auto url = reply.request.urlString();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (url != cases[i].url) continue;
            EXPECT_TRUE(URLError::is(*reply.error, cases[i].code)) << url << ": " << reply.error->code();
            ++seen[i];
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], rounds) << cases[i].url;
}
