#include "support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace drovo::test {
namespace {

// The server library listens with a queue of five. A burst of connections (a
// benchmark's or a test's fifty requests at once) would overflow it, and the
// kernel retries a dropped connection attempt only after a second. Listening
// again on the same socket only enlarges the queue.
void widenListenQueue(int port) {
    for (int fd = 0; fd < 4096; ++fd) {
        int listening = 0;
        socklen_t len = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening) continue;
        sockaddr_in addr{};
        socklen_t addrLen = sizeof addr;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addrLen) != 0 || addr.sin_family != AF_INET ||
            ntohs(addr.sin_port) != port)
            continue;
        ::listen(fd, 512);
        return;
    }
}

// A connection as a stream for the server library's request handling: each
// read and write waits at most its time-out for the socket.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int sock, int readMs, int writeMs) : sock_(sock), readMs_(readMs), writeMs_(writeMs) {}
    bool is_readable() const override { return ready(POLLIN, readMs_); }
    bool is_writable() const override { return ready(POLLOUT, writeMs_); }
    ssize_t read(char* ptr, size_t size) override {
        if (!is_readable()) return -1;
        return ::recv(sock_, ptr, size, 0);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(::getsockname, ip, port); }
    int socket() const override { return sock_; }

private:
    bool ready(short events, int ms) const {
        pollfd fd{sock_, events, 0};
        int n;
        do n = ::poll(&fd, 1, ms);
        while (n < 0 && errno == EINTR);
        return n > 0 && (fd.revents & (events | POLLHUP | POLLERR)) != 0;
    }
    template <typename Get> void address(Get get, std::string& ip, int& port) const {
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        if (get(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text)) ip = text;
        port = ntohs(addr.sin_port);
    }
    int sock_, readMs_, writeMs_;
};

class ParkingServer;

// The workers, and one thread that holds the connections with nothing to
// read: a connection is handed to a worker only once its request arrives, and
// closed when none comes in time. Connections that send nothing hold no
// worker, and cannot keep the others' requests waiting.
class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(ParkingServer& server, std::size_t workers);
    ~ConnectionPool() override;
    void enqueue(std::function<void()> fn) override { workers_.enqueue(std::move(fn)); }
    void shutdown() override;
    // Waits for the connection's next request; closes it after `idleMs` without one.
    void park(int sock, int idleMs);

private:
    void watch();
    struct Parked {
        int sock;
        std::chrono::steady_clock::time_point until;
    };
    ParkingServer& server_;
    httplib::ThreadPool workers_;
    std::mutex mutex_;
    std::vector<Parked> parked_;
    bool stopping_ = false;
    int wake_[2] = {-1, -1};
    std::thread watcher_;
};

class ParkingServer : public httplib::Server {
public:
    // A connection's wait for its first request, and for the next one on a
    // kept-alive connection.
    int firstRequestMs = 3000;
    std::atomic<ConnectionPool*> pool{nullptr};

    // Serves the requests the connection has sent, then parks it for the next one.
    void serve(int sock, bool fresh) {
        ConnectionStream stream(sock, static_cast<int>(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                                static_cast<int>(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
        std::size_t served = servedOn(sock, fresh);
        while (svr_sock_ != INVALID_SOCKET) {
            bool closed = false;
            const bool last = served + 1 >= keep_alive_max_count_;
            if (!process_request(stream, last, closed, nullptr) || closed || last) break;
            servedOn(sock, false, ++served);
            // A client that goes on at once stays with this worker; one that
            // pauses waits off the workers.
            pollfd fd{sock, POLLIN, 0};
            if (::poll(&fd, 1, 50) > 0) continue;
            if (auto* p = pool.load()) {
                p->park(sock, static_cast<int>(keep_alive_timeout_sec_ * 1000));
                return;
            }
            break;
        }
        forget(sock);
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }

private:
    bool process_and_close_socket(int sock) override {
        pollfd fd{sock, POLLIN, 0};
        auto* p = pool.load();
        if (::poll(&fd, 1, 0) > 0 || !p) {
            serve(sock, true);
        } else {
            servedOn(sock, true);
            p->park(sock, firstRequestMs);
        }
        return true;
    }
    // The requests served on a connection so far (for the keep-alive count).
    std::size_t servedOn(int sock, bool fresh, std::optional<std::size_t> now = std::nullopt) {
        std::lock_guard lock(countsMutex_);
        auto& count = counts_[sock];
        if (fresh) count = 0;
        if (now) count = *now;
        return count;
    }
    void forget(int sock) {
        std::lock_guard lock(countsMutex_);
        counts_.erase(sock);
    }
    std::mutex countsMutex_;
    std::map<int, std::size_t> counts_;
};

ConnectionPool::ConnectionPool(ParkingServer& server, std::size_t workers) : server_(server), workers_(workers) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("loopback server: no pipe");
    watcher_ = std::thread([this] { watch(); });
    server_.pool = this;
}

ConnectionPool::~ConnectionPool() {
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void ConnectionPool::shutdown() {
    server_.pool = nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    (void)!::write(wake_[1], "x", 1);
    if (watcher_.joinable()) watcher_.join();
    workers_.shutdown();
}

void ConnectionPool::park(int sock, int idleMs) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            parked_.push_back({sock, std::chrono::steady_clock::now() + std::chrono::milliseconds(idleMs)});
            (void)!::write(wake_[1], "x", 1);
            return;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

void ConnectionPool::watch() {
    for (;;) {
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}};
        auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                for (const auto& p : parked_) {
                    ::shutdown(p.sock, SHUT_RDWR);
                    ::close(p.sock);
                }
                parked_.clear();
                return;
            }
            for (const auto& p : parked_) {
                fds.push_back({p.sock, POLLIN, 0});
                next = std::min(next, p.until);
            }
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        ::poll(fds.data(), fds.size(), static_cast<int>(std::max<std::int64_t>(0, wait.count()) + 1));
        char drain[64];
        while (::read(wake_[0], drain, sizeof drain) > 0) {
        }
        std::vector<int> ready, expired;
        {
            std::lock_guard lock(mutex_);
            const auto now = std::chrono::steady_clock::now();
            for (std::size_t i = 1; i < fds.size(); ++i) {
                const int sock = fds[i].fd;
                auto it = std::find_if(parked_.begin(), parked_.end(), [&](const Parked& p) { return p.sock == sock; });
                if (it == parked_.end()) continue;
                if (fds[i].revents != 0) ready.push_back(sock);
                else if (it->until <= now) expired.push_back(sock);
                else continue;
                parked_.erase(it);
            }
        }
        for (int sock : ready) workers_.enqueue([this, sock] { server_.serve(sock, false); });
        for (int sock : expired) {
            ::shutdown(sock, SHUT_RDWR);
            ::close(sock);
        }
    }
}

} // namespace

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool RecordedRequest::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return equalsIgnoringCase(h.first, name); });
}

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (equalsIgnoringCase(k, name)) return v;
    return {};
}

struct LoopbackServer::Impl {
    ParkingServer server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::map<std::string, Route> routes;
    Handler fallback;
    std::vector<RecordedRequest> recorded;
    std::size_t recordLimit = static_cast<std::size_t>(-1), recordBodyLimit = static_cast<std::size_t>(-1);
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};

    void handle(const httplib::Request& req, httplib::Response& res) {
        int now = ++inFlight;
        int seen = maxInFlight.load();
        while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
        }
        RecordedRequest record;
        record.method = req.method;
        record.path = req.path;
        auto q = req.target.find('?');
        if (q != std::string::npos) record.query = req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers) {
            // The server adds these itself; they never came over the wire.
            if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
            record.headers.emplace_back(k, v);
        }
        record.body = req.body;
        for (const auto& [name, part] : req.files) record.form.push_back({part.name, part.filename, part.content_type, part.content});
        Route route;
        route.status = 404;
        route.contentType.clear();
        bool scripted = false;
        Handler answer;
        {
            std::lock_guard lock(mutex);
            if (recordLimit > 0) {
                // Cut copies: a copy cut down would keep the whole body's room.
                RecordedRequest kept{record.method, record.path, record.query, record.headers,
                                     record.body.substr(0, recordBodyLimit), {}};
                for (const auto& part : record.form)
                    kept.form.push_back({part.name, part.filename, part.contentType, part.content.substr(0, recordBodyLimit)});
                recorded.push_back(std::move(kept));
                if (recorded.size() > recordLimit) recorded.erase(recorded.begin(), recorded.end() - recordLimit / 2);
            }
            // A route for the path with this exact query comes before the path's own.
            auto it = record.query.empty() ? routes.end() : routes.find(req.path + "?" + record.query);
            if (it == routes.end()) it = routes.find(req.path);
            if (it != routes.end()) {
                route = it->second;
                scripted = true;
            }
            answer = fallback;
        }
        if (!scripted && answer)
            if (auto answered = answer(record)) route = std::move(*answered);
        if (route.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(route.delaySeconds));
        res.status = route.status;
        for (const auto& [k, v] : route.headers) res.set_header(k, v);
        if (route.closeAfterBytes) {
            auto body = std::make_shared<std::string>(route.body);
            std::size_t cut = std::min(*route.closeAfterBytes, body->size());
            res.set_content_provider(
                body->size(), route.contentType,
                [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset < cut) {
                        sink.write(body->data() + offset, cut - offset);
                        return true;
                    }
                    return false; // drops the connection with the body unfinished
                });
        } else if (!route.contentType.empty()) {
            res.set_content(route.body, route.contentType);
        } else {
            res.body = route.body;
        }
        --inFlight;
    }
};

LoopbackServer::LoopbackServer() : LoopbackServer(0) {}

LoopbackServer::LoopbackServer(int preferredPort) : impl_(std::make_unique<Impl>()) {
    auto* impl = impl_.get();
    impl->server.new_task_queue = [impl] { return new ConnectionPool(impl->server, 128); };
    impl->server.set_keep_alive_max_count(100000);
    // Short, so that stopping does not wait long on idle kept-alive connections.
    impl->server.set_keep_alive_timeout(1);
    // Header and body go out in separate writes; without this each reply waits for a delayed ACK.
    impl->server.set_tcp_nodelay(true);
    auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res); };
    impl->server.Get(".*", handler);
    impl->server.Post(".*", handler);
    impl->server.Put(".*", handler);
    impl->server.Patch(".*", handler);
    impl->server.Delete(".*", handler);
    impl->server.Options(".*", handler);
    // Not the library's default: with the port shared (SO_REUSEPORT) a port
    // another server holds would be taken too, and the two would split its requests.
    impl->server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    if (preferredPort > 0 && preferredPort < 65536 && impl->server.bind_to_port("127.0.0.1", preferredPort))
        impl->port = preferredPort;
    else
        impl->port = impl->server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("loopback server: no free port");
    widenListenQueue(impl->port);
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::stop() {
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

int LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::route(const std::string& path, Route route) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(route);
}

void LoopbackServer::unroute(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    for (auto it = impl_->routes.begin(); it != impl_->routes.end();)
        it = it->first == path || it->first.rfind(path + "?", 0) == 0 ? impl_->routes.erase(it) : std::next(it);
}

void LoopbackServer::setFallback(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->fallback = std::move(handler);
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded.size();
}

int LoopbackServer::maxConcurrentRequests() const { return impl_->maxInFlight.load(); }

void LoopbackServer::limitRecording(std::size_t requests, std::size_t bodyBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->recordLimit = requests;
    impl_->recordBodyLimit = bodyBytes;
    if (impl_->recorded.size() > requests) impl_->recorded.erase(impl_->recorded.begin(), impl_->recorded.end() - requests);
}

void LoopbackServer::limitRequestBodies(std::size_t bytes) { impl_->server.set_payload_max_length(bytes); }

} // namespace drovo::test

// The loopback server's library comes uninstrumented from the distribution;
// races reported inside it are between its own worker threads and say nothing
// about the code under test.
extern "C" __attribute__((used, visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib\n";
}
