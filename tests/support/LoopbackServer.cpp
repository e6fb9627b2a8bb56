#include "support/LoopbackServer.hpp"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <mutex>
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
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::map<std::string, Route> routes;
    Handler fallback;
    std::vector<RecordedRequest> recorded;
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
            recorded.push_back(record);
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

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    auto* impl = impl_.get();
    impl->server.new_task_queue = [] { return new httplib::ThreadPool(128); };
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

} // namespace drovo::test

// The loopback server's library comes uninstrumented from the distribution;
// races reported inside it are between its own worker threads and say nothing
// about the code under test.
extern "C" __attribute__((used, visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib\n";
}
