/*
 * Accepts loopback connections on one thread and serves each on a thread of its own: read the
 * head, read the body, record the request, hand the socket to the responder, close. One mutex
 * covers the recorded requests and the list of threads, which the acceptor, the connection threads
 * and the test reach concurrently. Destruction ends the acceptor first and then waits for the
 * connection threads, so it finishes only once their responders have returned.
 */
#include "support/RawHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace drovo::test {

struct RawHttpServer::Impl {
    Responder responder;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    mutable std::mutex mutex;
    std::vector<std::thread> connections;
    std::vector<RecordedRequest> recorded;

    void serve(int fd) {
        std::string buffer;
        char chunk[4096];
        std::size_t headEnd;
        // The head may arrive over several reads, so the search repeats until its blank line is
        // in. A peer that closes before that leaves no record.
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                close(fd);
                return;
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        RecordedRequest record;
        std::string head = buffer.substr(0, headEnd);
        // The last read may already hold the start of the body, which is kept here.
        std::string rest = buffer.substr(headEnd + 4);
        std::size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        auto sp1 = requestLine.find(' ');
        auto sp2 = requestLine.find(' ', sp1 + 1);
        record.method = requestLine.substr(0, sp1);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // "/a?b=1", split below at "?".
        std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
        auto q = target.find('?');
        record.path = target.substr(0, q);
        if (q != std::string::npos) record.query = target.substr(q + 1);
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            auto end = head.find("\r\n", pos);
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(pos, end - pos);
            auto colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                record.headers.emplace_back(line.substr(0, colon), value);
            }
            pos = end + 2;
        }
        std::size_t length = record.hasHeader("Content-Length") ? std::stoul(record.header("Content-Length")) : 0;
        // A peer that closes early ends the loop, and the shorter body is recorded.
        while (rest.size() < length) {
            ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            rest.append(chunk, static_cast<std::size_t>(n));
        }
        record.body = rest.substr(0, length);
        {
            // Recorded before the reply, so a test that has its reply finds the request in
            // requests(). The lock is gone before the responder runs, so a slow one does not hold
            // up other connections.
            std::lock_guard lock(mutex);
            recorded.push_back(record);
        }
        responder(record, fd);
        shutdown(fd, SHUT_RDWR);
        close(fd);
    }
};

RawHttpServer::RawHttpServer(Responder responder) : impl_(std::make_unique<Impl>()) {
    impl_->responder = std::move(responder);
    impl_->listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (impl_->listener < 0 || bind(impl_->listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(impl_->listener, 64) != 0)
        throw std::runtime_error("raw server: cannot listen");
    // Binding to port 0 let the system pick a free port; this reads back which.
    socklen_t len = sizeof addr;
    getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&addr), &len);
    impl_->port = ntohs(addr.sin_port);
    auto* impl = impl_.get();
    impl_->acceptor = std::thread([impl] {
        while (!impl->stopping) {
            pollfd p{impl->listener, POLLIN, 0};
            // Waiting at most 50 ms at a time lets the loop notice stopping when nobody connects.
            if (poll(&p, 1, 50) <= 0) continue;
            int fd = accept(impl->listener, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(impl->mutex);
            impl->connections.emplace_back([impl, fd] { impl->serve(fd); });
        }
    });
}

RawHttpServer::~RawHttpServer() {
    impl_->stopping = true;
    impl_->acceptor.join();
    // The threads are joined outside the lock, because serve() takes the same mutex to record and
    // would otherwise never finish.
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(impl_->mutex);
        threads.swap(impl_->connections);
    }
    for (auto& t : threads) t.join();
    close(impl_->listener);
}

int RawHttpServer::port() const { return impl_->port; }

std::string RawHttpServer::url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(impl_->port) + path; }

std::vector<RecordedRequest> RawHttpServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

bool RawHttpServer::sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process. send() may take only part of the bytes, hence the loop.
        ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace drovo::test
