// Connections that fail before a reply: the transport closes some of those
// sockets itself, without its close hook, and reports the socket gone only
// afterwards (a connection attempt that times out, every time). By then
// another thread may hold a file under the same number, which the network
// thread must never touch. Every epoll_ctl call is checked as it is made, so a
// call on a closed or reused number fails the test whether or not another
// file happened to take the number.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HttpTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/TempDir.hpp"

using http::Client;
using http::URLError;
using http::URLRequest;
using httptest::Replies;

namespace engine_socket_tests_detail {

// What every epoll_ctl of the program is checked against while a test audits:
// the file each registered descriptor named when it was added.
struct EpollAudit {
    std::mutex mutex;
    bool on = false;
    std::map<std::pair<int, int>, std::pair<dev_t, ino_t>> added; // (epoll, descriptor) -> file
    std::vector<std::string> faults;
};

EpollAudit& epollAudit() {
    static EpollAudit audit;
    return audit;
}

bool isEventFd(int fd) {
    char target[64] = {};
    const auto link = "/proc/self/fd/" + std::to_string(fd);
    const auto n = readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 && std::string(target, static_cast<std::size_t>(n)) == "anon_inode:[eventfd]";
}

void check(int epfd, int op, int fd) {
    auto& audit = epollAudit();
    std::lock_guard lock(audit.mutex);
    if (!audit.on) return;
    const char* name = op == EPOLL_CTL_ADD ? "add" : op == EPOLL_CTL_MOD ? "modify" : "delete";
    const auto key = std::pair{epfd, fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        audit.faults.push_back(std::string(name) + " on closed descriptor " + std::to_string(fd));
        audit.added.erase(key);
        return;
    }
    const auto file = std::pair{info.st_dev, info.st_ino};
    if (op == EPOLL_CTL_ADD) {
        if (!S_ISSOCK(info.st_mode) && !isEventFd(fd))
            audit.faults.push_back("add of descriptor " + std::to_string(fd) + ", which is not a socket");
        audit.added[key] = file;
        return;
    }
    const auto known = audit.added.find(key);
    if (known != audit.added.end() && known->second != file)
        audit.faults.push_back(std::string(name) + " on descriptor " + std::to_string(fd) +
                               ", which now names another file than the one added");
    if (op == EPOLL_CTL_DEL && known != audit.added.end()) audit.added.erase(known);
}

// Audits the program's epoll_ctl calls for its lifetime.
class EpollAuditScope {
public:
    EpollAuditScope() {
        auto& audit = epollAudit();
        std::lock_guard lock(audit.mutex);
        audit.on = true;
        audit.added.clear();
        audit.faults.clear();
    }
    ~EpollAuditScope() {
        auto& audit = epollAudit();
        std::lock_guard lock(audit.mutex);
        audit.on = false;
    }
    EpollAuditScope(const EpollAuditScope&) = delete;
    EpollAuditScope& operator=(const EpollAuditScope&) = delete;

    std::vector<std::string> faults() const {
        auto& audit = epollAudit();
        std::lock_guard lock(audit.mutex);
        return audit.faults;
    }
};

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

} // namespace engine_socket_tests_detail

// The program exports its symbols, so the libraries' calls to epoll_ctl bind
// to this one, which checks each call before passing it on.
extern "C" __attribute__((visibility("default"))) int epoll_ctl(int epfd, int op, int fd, epoll_event* event) {
    using Real = int (*)(int, int, int, epoll_event*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "epoll_ctl"));
    engine_socket_tests_detail::check(epfd, op, fd);
    return real(epfd, op, fd, event);
}

using namespace engine_socket_tests_detail;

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

    EpollAuditScope audit;
    auto client = std::make_unique<Client>();
    auto queue = dispatch::Queue::makeSerial("test.engine.sockets");
    constexpr int rounds = 6;
    Replies replies(queue);
    for (int round = 0; round < rounds; ++round) {
        for (const auto& c : cases) {
            URLRequest request(*fnd::URL::fromString(c.url), http::CachePolicy::reloadIgnoringLocalCacheData, c.timeout);
            client->request(std::move(request))->response(queue, replies.handler());
        }
    }
    const bool all = replies.waitFor(rounds * cases.size(), 30);
    stop = true;
    churn.join();
    client.reset();
    for (const auto& fault : audit.faults()) ADD_FAILURE() << "epoll_ctl: " << fault;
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
