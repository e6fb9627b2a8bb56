#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HttpTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLError.hpp"

// Named, not anonymous: the test sources of an area compile as one unit.
namespace reused_connections {

// A kept-alive HTTP/1.1 server on loopback that answers each request "ok"
// after a short pause (so a burst of requests needs a connection each), and
// can drop its connections with a reset instead of a close, as a server or a
// network box that lets idle connections go does.
class ResettingServer {
public:
    ResettingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::listen(listener_, 64) != 0)
            ADD_FAILURE() << "no loopback listener";
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptAll(); });
    }
    ~ResettingServer() {
        stopping_ = true;
        {
            std::lock_guard lock(mutex_);
            for (int socket : open_) ::shutdown(socket, SHUT_RDWR);
        }
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        for (auto& thread : served_) thread.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Resets every connection open now; back once each is gone.
    void resetAll() {
        std::unique_lock lock(mutex_);
        const auto gone = closed_ + open_.size();
        for (int socket : open_) reset(socket);
        open_.clear();
        ASSERT_TRUE(closedChanged_.wait_for(lock, std::chrono::seconds(10), [&] { return closed_ >= gone; }));
    }
    // The next request is read whole and its connection reset, unanswered.
    void resetAfterNextRequest() { resetNext_ = true; }
    // The next request's connection is reset once its header is in, its body
    // still on the way (a connection that dies mid-upload).
    void resetOnNextHeader() { resetOnHeader_ = true; }
    std::size_t accepted() const { return accepted_; }
    // The bodies of the requests read, in order.
    std::vector<std::string> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    // Wakes the connection's reader, whose close then sends the reset.
    static void reset(int socket) {
        linger abortive{1, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        ::shutdown(socket, SHUT_RD);
    }
    void acceptAll() {
        for (;;) {
            const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0 || stopping_) {
                if (socket >= 0) ::close(socket);
                return;
            }
            ++accepted_;
            std::lock_guard lock(mutex_);
            open_.push_back(socket);
            served_.emplace_back([this, socket] { serve(socket); });
        }
    }
    void serve(int socket) {
        std::string arrived;
        char chunk[4096];
        for (;;) {
            const auto end = arrived.find("\r\n\r\n");
            std::size_t body = 0;
            if (end != std::string::npos) {
                const auto length = arrived.find("Content-Length: ");
                if (length != std::string::npos && length < end) body = std::stoul(arrived.substr(length + 16));
            }
            if (end != std::string::npos && resetOnHeader_.exchange(false)) {
                reset(socket);
                break;
            }
            if (end == std::string::npos || arrived.size() < end + 4 + body) {
                const auto n = ::recv(socket, chunk, sizeof chunk, 0);
                if (n <= 0) break;
                arrived.append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            {
                std::lock_guard lock(mutex_);
                bodies_.push_back(arrived.substr(end + 4, body));
            }
            arrived.erase(0, end + 4 + body);
            if (resetNext_.exchange(false)) {
                reset(socket);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            static constexpr char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            if (::send(socket, reply, sizeof reply - 1, MSG_NOSIGNAL) < 0) break;
        }
        std::lock_guard lock(mutex_);
        std::erase(open_, socket);
        ::close(socket);
        ++closed_;
        closedChanged_.notify_all();
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<int> open_;
    std::vector<std::thread> served_;
    std::vector<std::string> bodies_;
    std::size_t closed_ = 0;
    std::condition_variable closedChanged_;
    std::atomic<std::size_t> accepted_{0};
    std::atomic<bool> stopping_{false}, resetNext_{false}, resetOnHeader_{false};
};

http::URLRequest requestFor(const std::string& url) { return http::URLRequest(*fnd::URL::fromString(url)); }

http::URLRequest postOf(const std::string& url, const std::string& body) {
    auto request = requestFor(url);
    request.setHTTPMethod(http::HTTPMethod::post);
    request.setHTTPBody(http::Bytes(body.begin(), body.end()));
    return request;
}

std::vector<http::DataResponse> sendAll(http::Client& client, const std::vector<http::URLRequest>& requests) {
    auto queue = dispatch::Queue::makeSerial("test.replies");
    httptest::Replies replies(queue);
    for (const auto& request : requests) client.request(request)->response(queue, replies.handler());
    EXPECT_TRUE(replies.waitFor(requests.size()));
    return replies.replies();
}

// Opens `count` connections at once, each left idle in the client's cache.
void fillCache(http::Client& client, ResettingServer& server, std::size_t count) {
    const auto replies = sendAll(client, std::vector<http::URLRequest>(count, requestFor(server.url("/warm"))));
    for (const auto& reply : replies) ASSERT_FALSE(reply.error);
    ASSERT_EQ(server.accepted(), count);
}

} // namespace reused_connections

using namespace reused_connections;

// Eight idle connections reset by the server are taken for live ones: each is
// tried and dies before a byte of a reply; the request then goes once more on
// a connection of its own, its body whole.
TEST(HttpReusedConnections, ARequestWhoseIdleConnectionsWereResetGoesOnANewOne) {
    ResettingServer server;
    http::Client client;
    fillCache(client, server, 8);
    server.resetAll();
    const std::string body(300, 'x');
    const auto reply = sendAll(client, {postOf(server.url("/login"), body)}).at(0);
    EXPECT_FALSE(reply.error) << (reply.error ? reply.error->localizedDescription() : "");
    EXPECT_EQ(server.accepted(), 9u);
    const auto bodies = server.bodies();
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.back(), body);
    // Answered once: no earlier try reached a server that read it.
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), body), 1);
}

// A kept-alive connection that dies while the request's body is going out:
// curl gives the send failure up at once; the request goes once more, on a
// connection of its own, its body whole.
TEST(HttpReusedConnections, ARequestWhoseReusedConnectionDiedMidUploadGoesOnANewOne) {
    ResettingServer server;
    http::Client client;
    fillCache(client, server, 1);
    server.resetOnNextHeader();
    const std::string body(4 * 1024 * 1024, 'z');
    const auto reply = sendAll(client, {postOf(server.url("/upload"), body)}).at(0);
    EXPECT_FALSE(reply.error) << (reply.error ? reply.error->localizedDescription() : "");
    EXPECT_EQ(server.accepted(), 2u);
    const auto bodies = server.bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies.back(), body);
}

// A connection made for the request itself that dies after the server read
// the request is a real loss: it is reported, and the request not sent again.
TEST(HttpReusedConnections, ARequestLostOnItsOwnNewConnectionIsNotSentAgain) {
    ResettingServer server;
    http::Client client;
    server.resetAfterNextRequest();
    const std::string body(300, 'y');
    const auto reply = sendAll(client, {postOf(server.url("/login"), body)}).at(0);
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(reply.error->code(), http::URLError::networkConnectionLost);
    EXPECT_EQ(server.accepted(), 1u);
    EXPECT_EQ(server.bodies(), std::vector<std::string>{body});
}
