#include "support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define DROVO_LOOPBACK_ASAN 1
#endif
#endif

namespace drovo::test {
namespace {

// Set by the check of a request's header fields when the connection must
// close after its answer (its body, unread, cannot be told from a next request).
thread_local bool loopbackCloseAfterReply = false;

// Gives the freed memory of large bodies back to the system.
void releaseFreeMemory() {
#ifdef DROVO_LOOPBACK_ASAN
    // The sanitizer's allocator keeps freed blocks in its quarantine.
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}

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
//
// With a budget, a request must arrive whole in time: `budgetMs` plus a
// second for every `bytesPerSecond` received, so a sender that trickles its
// header or body is cut off however often it sends a byte.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int sock, int readMs, int writeMs, int budgetMs = 0, std::size_t bytesPerSecond = 0)
        : sock_(sock), readMs_(readMs), writeMs_(writeMs), budgetMs_(budgetMs), bytesPerSecond_(bytesPerSecond) {}
    // A new request begins: its budget starts now. `arrived` holds what of
    // it (and of any request after it) was read off the socket already.
    void begin(std::string arrived) {
        start_ = std::chrono::steady_clock::now();
        received_ = arrived.size();
        arrived_ = std::move(arrived);
        taken_ = 0;
    }
    // What was read off the socket beyond the requests served (a next one's start).
    std::string leftover() {
        auto rest = arrived_.substr(taken_);
        arrived_.clear();
        taken_ = 0;
        return rest;
    }
    std::size_t received() const { return received_; }
    bool is_readable() const override { return ready(POLLIN, readMs_); }
    bool is_writable() const override { return ready(POLLOUT, writeMs_); }
    ssize_t read(char* ptr, size_t size) override {
        if (taken_ < arrived_.size()) {
            const auto n = std::min(size, arrived_.size() - taken_);
            std::copy_n(arrived_.data() + taken_, n, ptr);
            taken_ += n;
            return static_cast<ssize_t>(n);
        }
        int wait = readMs_;
        if (budgetMs_ > 0) {
            const auto allowed = std::chrono::milliseconds(
                budgetMs_ + (bytesPerSecond_ ? static_cast<std::int64_t>(received_ * 1000 / bytesPerSecond_) : 0));
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(start_ + allowed - std::chrono::steady_clock::now());
            if (left.count() <= 0) return -1;
            wait = static_cast<int>(std::min<std::int64_t>(wait, left.count()));
        }
        if (!ready(POLLIN, wait)) return -1;
        const auto n = ::recv(sock_, ptr, size, 0);
        if (n > 0) received_ += static_cast<std::size_t>(n);
        return n;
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
    template <typename Get>
    void address(Get get, std::string& ip, int& port) const {
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        if (get(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text)) ip = text;
        port = ntohs(addr.sin_port);
    }
    int sock_, readMs_, writeMs_, budgetMs_;
    std::size_t bytesPerSecond_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::size_t received_ = 0;
    std::string arrived_;
    std::size_t taken_ = 0;
};

// How far a request read into memory has arrived: not whole yet; whole (its
// header and its body, if any); for a worker to read the rest (a body over
// what the server takes, which the worker refuses before reading it, one not
// framed as the server reads it, a header past the limit, which the worker
// answers); a client waiting for "100 Continue" before it sends its body; or
// the connection ended.
enum class Arrival { partial, whole, toWorker, wantsContinue, ended };

bool loopbackHeaderIs(const std::string& line, std::size_t colon, const char* name) {
    const std::size_t size = std::char_traits<char>::length(name);
    if (colon != size) return false;
    for (std::size_t i = 0; i < size; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != name[i]) return false;
    return true;
}

bool loopbackValueIs(std::string value, const char* expected) {
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t") + 1);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == expected;
}

// A header is read into memory up to this; a body up to what the server takes
// (bounded here too, for a server that takes any).
constexpr std::size_t gatheredHeaderBytes = 16 * 1024;
constexpr std::size_t gatheredBodyCeiling = 64 * 1024 * 1024;
// What all arriving requests may hold in memory at once, so that many fast
// senders of large bodies cannot take it all; a small body is read into
// memory whatever they hold.
constexpr std::size_t gatheredTotalBytes = 256 * 1024 * 1024;
constexpr std::size_t gatheredSmallBodyBytes = 64 * 1024;

// Where a chunked body from `at` ends (past its trailer's empty line): npos
// while it is still arriving, nullopt when it is not framed as chunks are (or
// holds more than `maxBody`): the worker then answers it at once.
std::optional<std::size_t> chunkedBodyEnd(const std::string& s, std::size_t at, std::size_t maxBody) {
    constexpr std::size_t npos = std::string::npos;
    std::size_t total = 0;
    for (;;) {
        const auto eol = s.find("\r\n", at);
        // A size line (with its extensions) is short.
        if (eol == npos) return s.size() - at > 1024 ? std::nullopt : std::optional(npos);
        std::size_t size = 0, digits = 0;
        for (std::size_t i = at; i < eol && s[i] != ';' && s[i] != ' ' && s[i] != '\t'; ++i, ++digits) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) || digits >= 15) return std::nullopt;
            size = size * 16 + static_cast<std::size_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        if (digits == 0) return std::nullopt;
        at = eol + 2;
        if (size == 0) {
            // The trailer's fields, then an empty line.
            for (;;) {
                const auto line = s.find("\r\n", at);
                if (line == npos) return s.size() - at > gatheredHeaderBytes ? std::nullopt : std::optional(npos);
                if (line == at) return line + 2;
                at = line + 2;
            }
        }
        total += size;
        if (total > maxBody) return std::nullopt;
        if (s.size() < at + size + 2) return npos;
        if (s.compare(at + size, 2, "\r\n") != 0) return std::nullopt;
        at += size + 2;
    }
}

// With `continueAt`, where the "Expect: 100-continue" line begins (to be
// answered and dropped before the body is read).
Arrival arrivalOf(const std::string& arrived, std::size_t maxBody, std::size_t* continueAt = nullptr) {
    const auto end = arrived.find("\r\n\r\n");
    if (end == std::string::npos) return arrived.size() > gatheredHeaderBytes ? Arrival::toWorker : Arrival::partial;
    if (end > gatheredHeaderBytes) return Arrival::toWorker;
    std::optional<std::string> length;
    bool chunked = false;
    std::optional<std::size_t> expects;
    for (std::size_t at = arrived.find("\r\n") + 2; at < end;) {
        auto next = arrived.find("\r\n", at);
        const auto line = arrived.substr(at, next - at);
        const auto begins = at;
        at = next + 2;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const auto value = line.substr(colon + 1);
        if (loopbackHeaderIs(line, colon, "transfer-encoding")) {
            // Only chunks are read here; any other coding is the worker's to refuse.
            if (chunked || !loopbackValueIs(value, "chunked")) return Arrival::toWorker;
            chunked = true;
            continue;
        }
        if (loopbackHeaderIs(line, colon, "expect")) {
            if (expects || !loopbackValueIs(value, "100-continue")) return Arrival::toWorker;
            expects = begins;
            continue;
        }
        if (!loopbackHeaderIs(line, colon, "content-length")) continue;
        auto trimmed = value;
        trimmed.erase(0, trimmed.find_first_not_of(" \t"));
        trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
        // Two lengths that differ frame no body: the worker refuses them at once,
        // before either length's bytes are waited for.
        if (length && *length != trimmed) return Arrival::toWorker;
        length = trimmed;
    }
    // Both framings at once are the worker's to refuse.
    if (chunked && length) return Arrival::toWorker;
    std::size_t bytes = 0;
    if (length) {
        // A length that is no plain number is answered by the worker at once.
        if (length->empty() || length->size() > 9 ||
            !std::all_of(length->begin(), length->end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Arrival::toWorker;
        bytes = std::stoul(*length);
        // Refused by the worker before it is read.
        if (bytes > maxBody) return Arrival::toWorker;
    }
    // A client that waits for the go-ahead sends nothing more until it has it.
    if (expects && continueAt) {
        *continueAt = *expects;
        return Arrival::wantsContinue;
    }
    if (chunked) {
        const auto bodyEnd = chunkedBodyEnd(arrived, end + 4, maxBody);
        if (!bodyEnd) return Arrival::toWorker;
        return *bodyEnd == std::string::npos ? Arrival::partial : Arrival::whole;
    }
    return arrived.size() >= end + 4 + bytes ? Arrival::whole : Arrival::partial;
}

// Reads what the connection has sent so far, without waiting, up to a whole
// request of at most `maxBody` bytes of body. A client waiting for "100
// Continue" is given it here (its "Expect" line then dropped, so the worker
// does not give it again).
Arrival gather(int sock, std::string& arrived, std::size_t maxBody) {
    char chunk[16 * 1024];
    const auto ceiling = gatheredHeaderBytes + maxBody + 1024;
    for (;;) {
        const auto n = ::recv(sock, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            arrived.append(chunk, static_cast<std::size_t>(n));
            if (arrived.size() > ceiling) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Closed (or failed): a whole request sent before is still answered.
        return arrived.empty() || arrivalOf(arrived, maxBody) != Arrival::whole ? Arrival::ended : Arrival::whole;
    }
    std::size_t continueAt = 0;
    const auto arrival = arrivalOf(arrived, maxBody, &continueAt);
    if (arrival != Arrival::wantsContinue) return arrival;
    static constexpr char goAhead[] = "HTTP/1.1 100 Continue\r\n\r\n";
    if (::send(sock, goAhead, sizeof goAhead - 1, MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(sizeof goAhead - 1))
        return Arrival::ended;
    arrived.erase(continueAt, arrived.find("\r\n", continueAt) + 2 - continueAt);
    return arrivalOf(arrived, maxBody);
}

class ParkingServer;

// Whether the socket has something to read (or has ended) at this moment.
bool readableNow(int sock) {
    pollfd fd{sock, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
}

// The workers, and one thread that holds the connections with nothing to
// read: a connection is handed to a worker only once its request arrives, and
// closed when none comes in time. Connections that send nothing hold no
// worker, and cannot keep the others' requests waiting. On a guarded server
// the thread also reads each request into memory until it is whole, so a
// sender that trickles it holds no worker either.
class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(ParkingServer& server, std::size_t workers);
    ~ConnectionPool() override;
    void enqueue(std::function<void()> fn) override { workers_.enqueue(std::move(fn)); }
    void shutdown() override;
    // Waits for the connection's next request; closes it after `idleMs` without
    // one. With `arrived`, its request is arriving: `idleMs` is its time to end.
    void park(int sock, int idleMs, std::string arrived = {});
    // Wakes the watcher (a request ended: the memory may be given back soon).
    void wake() { (void)!::write(wake_[1], "x", 1); }
    // Closes the client's connection that has waited longest for its request
    // (idle, or sending it); false when the client has none waiting.
    bool closeOldestOf(const std::string& client);

private:
    void watch();
    struct Parked {
        int sock;
        std::chrono::steady_clock::time_point until;
        std::string arrived;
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
    // A request's time to arrive whole (0: no limit but each read's), and the
    // slowest rate of its bytes that earns more time.
    int requestBudgetMs = 0;
    std::size_t requestBytesPerSecond = 0;
    // Connections of one client address served at once (the others wait
    // their turn off the workers) and open at once (more are closed); 0: any.
    std::size_t servedPerClient = 0, openPerClient = 0;
    // Gives freed memory back once idle after large requests.
    std::atomic<bool> releaseWhenIdle{false};
    std::atomic<ConnectionPool*> pool{nullptr};
    std::atomic<std::size_t> accepted{0};

    bool guarded() const { return requestBudgetMs > 0; }
    // The largest body of the connection's request read into memory off the
    // workers: any the server takes, while what all arriving requests hold
    // stays within its bound (past it, a large body is read by a worker).
    std::size_t gatheredBodyLimit(int sock) {
        std::lock_guard lock(gatheredMutex_);
        const auto found = gathered_.find(sock);
        const auto others = gatheredTotal_ - (found == gathered_.end() ? 0 : found->second);
        const auto room = others < gatheredTotalBytes ? gatheredTotalBytes - others : 0;
        return std::min({payload_max_length_, gatheredBodyCeiling, std::max(gatheredSmallBodyBytes, room)});
    }
    // What arrived of the connection's request, held in memory until a worker takes it (0: none).
    void holdGathered(int sock, std::size_t bytes) {
        std::lock_guard lock(gatheredMutex_);
        auto& held = gathered_[sock];
        gatheredTotal_ = gatheredTotal_ - held + bytes;
        held = bytes;
        if (bytes == 0) gathered_.erase(sock);
    }

    // Serves the requests the connection has sent (`arrived`: what of them
    // was read already), then parks it for the next one. The connection holds
    // its client's turn until then.
    void serve(int sock, bool fresh, std::string arrived = {}) {
        ++serving_;
        holdGathered(sock, 0);
        ConnectionStream stream(sock, static_cast<int>(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                                static_cast<int>(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000), requestBudgetMs,
                                requestBytesPerSecond);
        std::size_t served = servedOn(sock, fresh);
        enum class After { close, park, parkArriving } after = After::close;
        while (svr_sock_ != INVALID_SOCKET) {
            bool closed = false;
            const bool last = served + 1 >= keep_alive_max_count_;
            loopbackCloseAfterReply = false;
            stream.begin(std::move(arrived));
            const bool ok = process_request(stream, last, closed, nullptr);
            noteReceived(stream.received());
            arrived = stream.leftover();
            if (!ok || closed || last || loopbackCloseAfterReply) break;
            servedOn(sock, false, ++served);
            // A client that goes on at once stays with this worker (on a
            // guarded server once its next request is here whole); one that
            // pauses waits off the workers.
            pollfd fd{sock, POLLIN, 0};
            if (arrived.empty() && ::poll(&fd, 1, 50) <= 0) {
                after = pool.load() ? After::park : After::close;
                break;
            }
            if (!guarded()) continue;
            const auto arrival = gather(sock, arrived, gatheredBodyLimit(sock));
            if (arrival == Arrival::ended) break;
            if (arrival != Arrival::partial) continue;
            holdGathered(sock, arrived.size());
            after = pool.load() ? After::parkArriving : After::close;
            break;
        }
        const int next = endTurn(sock);
        auto* p = pool.load();
        if (after == After::park && p) p->park(sock, static_cast<int>(keep_alive_timeout_sec_ * 1000));
        else if (after == After::parkArriving && p) p->park(sock, requestBudgetMs, std::move(arrived));
        else closeConnection(sock);
        if (next >= 0) {
            auto waiting = takeWaiting(next);
            if (p) p->enqueue([this, next, waiting = std::move(waiting)]() mutable { serve(next, false, std::move(waiting)); });
            else closeConnection(next);
        }
        lastServed_ = std::chrono::steady_clock::now().time_since_epoch().count();
        --serving_;
        if (p && receivedSinceRelease_ > 0) p->wake();
    }

    // Takes the connection's client turn to be served; false when its client
    // already has its share (the connection, with what arrived of its request,
    // then waits for one of them to end).
    bool takeTurn(int sock, std::string& arrived) {
        std::lock_guard lock(clientsMutex_);
        const auto found = connections_.find(sock);
        if (found == connections_.end()) return true;
        auto& client = clients_[found->second.client];
        if (servedPerClient == 0 || client.served < servedPerClient) {
            ++client.served;
            return true;
        }
        client.waiting.push_back(sock);
        found->second.arrived = std::move(arrived);
        return false;
    }

    void closeConnection(int sock) {
        {
            std::lock_guard lock(clientsMutex_);
            if (const auto found = connections_.find(sock); found != connections_.end()) {
                const auto client = clients_.find(found->second.client);
                if (client != clients_.end() && --client->second.open == 0 && client->second.served == 0) clients_.erase(client);
                connections_.erase(found);
            }
        }
        forget(sock);
        holdGathered(sock, 0);
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }

    // The connections waiting for their client's turn, closed when the server stops.
    void closeWaiting() {
        std::vector<int> waiting;
        {
            std::lock_guard lock(clientsMutex_);
            for (auto& [address, client] : clients_) {
                waiting.insert(waiting.end(), client.waiting.begin(), client.waiting.end());
                client.waiting.clear();
            }
        }
        for (int sock : waiting) closeConnection(sock);
    }

    // Whether the memory should be given back now: large requests were read
    // since the last time, none is being served, and none ended just now.
    bool memoryToRelease() {
        if (!releaseWhenIdle || receivedSinceRelease_ < releaseAfterBytes || serving_ > 0) return false;
        const auto idle = std::chrono::steady_clock::now().time_since_epoch().count() - lastServed_.load();
        if (idle < std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::milliseconds(200)).count())
            return false;
        receivedSinceRelease_ = 0;
        return true;
    }
    bool memoryPending() const { return releaseWhenIdle && receivedSinceRelease_ >= releaseAfterBytes; }
    // The client address of a connection ("" for none).
    std::string clientOf(int sock) {
        std::lock_guard lock(clientsMutex_);
        const auto found = connections_.find(sock);
        return found == connections_.end() ? std::string() : found->second.client;
    }

private:
    static constexpr std::size_t releaseAfterBytes = 1024 * 1024;

    bool process_and_close_socket(int sock) override {
        ++accepted;
        if (!admit(sock)) return true;
        servedOn(sock, true);
        auto* p = pool.load();
        const bool ready = readableNow(sock);
        if (!p || (ready && !guarded())) {
            std::string none;
            if (takeTurn(sock, none)) serve(sock, true);
            return true;
        }
        if (!ready) {
            p->park(sock, firstRequestMs);
            return true;
        }
        std::string arrived;
        const auto arrival = gather(sock, arrived, gatheredBodyLimit(sock));
        if (arrival == Arrival::ended) {
            closeConnection(sock);
            return true;
        }
        holdGathered(sock, arrived.size());
        if (arrival == Arrival::partial) p->park(sock, requestBudgetMs, std::move(arrived));
        else if (takeTurn(sock, arrived)) serve(sock, true, std::move(arrived));
        return true;
    }
    // Counts the new connection for its client. A client with too many open
    // loses the one that has waited longest for its request (so the many
    // idle or trickling connections of one sender cannot shut out a new,
    // prompt one of the same address); with none waiting just now, the new
    // one is let in up to twice the bound, and closed past it.
    bool admit(int sock) {
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        std::string address = "?";
        char text[INET_ADDRSTRLEN] = {};
        if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0 &&
            inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text))
            address = text;
        bool over = false;
        {
            std::lock_guard lock(clientsMutex_);
            over = openPerClient != 0 && clients_[address].open >= openPerClient;
        }
        if (over) {
            if (auto* p = pool.load()) p->closeOldestOf(address);
        }
        {
            std::lock_guard lock(clientsMutex_);
            auto& client = clients_[address];
            if (openPerClient == 0 || client.open < 2 * openPerClient) {
                ++client.open;
                connections_[sock] = {address, {}};
                return true;
            }
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return false;
    }
    // Gives the client's turn back; answers the client's connection waiting
    // for it, which now holds it (-1: none).
    int endTurn(int sock) {
        std::lock_guard lock(clientsMutex_);
        const auto found = connections_.find(sock);
        if (found == connections_.end()) return -1;
        auto& client = clients_[found->second.client];
        if (!client.waiting.empty()) {
            const int next = client.waiting.front();
            client.waiting.pop_front();
            return next;
        }
        if (client.served > 0) --client.served;
        return -1;
    }
    // What arrived of a waiting connection's request.
    std::string takeWaiting(int sock) {
        std::lock_guard lock(clientsMutex_);
        const auto found = connections_.find(sock);
        return found == connections_.end() ? std::string() : std::move(found->second.arrived);
    }
    void noteReceived(std::size_t bytes) {
        if (bytes >= 64 * 1024) receivedSinceRelease_ += bytes;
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

    struct Client {
        std::size_t open = 0, served = 0;
        std::deque<int> waiting;
    };
    struct Connection {
        std::string client;
        // What arrived of its request while it waits for its client's turn.
        std::string arrived;
    };
    std::mutex clientsMutex_;
    std::map<std::string, Client> clients_;
    std::map<int, Connection> connections_;
    std::atomic<int> serving_{0};
    // What arriving requests hold in memory, by connection, and in all.
    std::mutex gatheredMutex_;
    std::map<int, std::size_t> gathered_;
    std::size_t gatheredTotal_ = 0;
    std::atomic<std::size_t> receivedSinceRelease_{0};
    std::atomic<std::int64_t> lastServed_{0};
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
    wake();
    if (watcher_.joinable()) watcher_.join();
    workers_.shutdown();
    server_.closeWaiting();
}

void ConnectionPool::park(int sock, int idleMs, std::string arrived) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            parked_.push_back({sock, std::chrono::steady_clock::now() + std::chrono::milliseconds(idleMs), std::move(arrived)});
            wake();
            return;
        }
    }
    server_.closeConnection(sock);
}

bool ConnectionPool::closeOldestOf(const std::string& client) {
    int oldest = -1;
    {
        std::lock_guard lock(mutex_);
        // Parked in the order they began to wait.
        for (auto it = parked_.begin(); it != parked_.end(); ++it)
            if (server_.clientOf(it->sock) == client) {
                oldest = it->sock;
                parked_.erase(it);
                break;
            }
    }
    if (oldest < 0) return false;
    server_.closeConnection(oldest);
    return true;
}

void ConnectionPool::watch() {
    for (;;) {
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}};
        auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // Large requests served: look again soon, to give their memory back once idle.
        if (server_.memoryPending()) next = std::min(next, std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                for (const auto& p : parked_) server_.closeConnection(p.sock);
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
        while (::read(wake_[0], drain, sizeof drain) > 0) {}
        std::vector<Parked> ready;
        std::vector<int> expired;
        {
            std::lock_guard lock(mutex_);
            const auto now = std::chrono::steady_clock::now();
            for (std::size_t i = 1; i < fds.size(); ++i) {
                const int sock = fds[i].fd;
                auto it = std::find_if(parked_.begin(), parked_.end(), [&](const Parked& p) { return p.sock == sock; });
                if (it == parked_.end()) continue;
                // A request that came after the poll, just as the connection's
                // time ran out, is served: closing the connection with it unread
                // would reset it, and the client (curl) takes a reset idle
                // connection for a live one.
                if (fds[i].revents != 0 || (it->until <= now && readableNow(sock))) ready.push_back(std::move(*it));
                else if (it->until <= now) expired.push_back(sock);
                else continue;
                parked_.erase(it);
            }
        }
        for (auto& p : ready) {
            if (server_.guarded()) {
                const bool began = p.arrived.empty();
                const auto before = p.arrived.size();
                const auto arrival = gather(p.sock, p.arrived, server_.gatheredBodyLimit(p.sock));
                if (arrival == Arrival::ended) {
                    server_.closeConnection(p.sock);
                    continue;
                }
                server_.holdGathered(p.sock, p.arrived.size());
                if (arrival == Arrival::partial) {
                    // Its request has its time to arrive whole from its first byte,
                    // and a second more for every `requestBytesPerSecond` of it.
                    const auto rate = server_.requestBytesPerSecond;
                    const auto earned = std::chrono::milliseconds(
                        rate ? static_cast<std::int64_t>((p.arrived.size() - before) * 1000 / rate) : 0);
                    const auto until =
                        (began ? std::chrono::steady_clock::now() + std::chrono::milliseconds(server_.requestBudgetMs)
                               : p.until) +
                        earned;
                    std::lock_guard lock(mutex_);
                    parked_.push_back({p.sock, until, std::move(p.arrived)});
                    continue;
                }
            }
            // A connection whose client has its share waits, unpolled, for its turn.
            if (server_.takeTurn(p.sock, p.arrived))
                workers_.enqueue([this, sock = p.sock, arrived = std::move(p.arrived)]() mutable {
                    server_.serve(sock, false, std::move(arrived));
                });
        }
        for (int sock : expired) server_.closeConnection(sock);
        if (server_.memoryToRelease()) releaseFreeMemory();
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
        while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {}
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
        record.remoteAddress = req.remote_addr;
        record.remotePort = req.remote_port;
        for (const auto& [name, part] : req.files)
            record.form.push_back({part.name, part.filename, part.content_type, part.content});
        Route route;
        route.status = 404;
        route.contentType.clear();
        bool scripted = false;
        Handler answer;
        {
            std::lock_guard lock(mutex);
            if (recordLimit > 0) {
                // Cut copies: a copy cut down would keep the whole body's room.
                RecordedRequest kept{record.method,
                                     record.path,
                                     record.query,
                                     record.headers,
                                     record.body.substr(0, recordBodyLimit),
                                     {},
                                     record.remoteAddress,
                                     record.remotePort};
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
        if (route.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(route.delaySeconds));
        res.status = route.status;
        for (const auto& [k, v] : route.headers) res.set_header(k, v);
        if (route.closeAfterBytes) {
            auto body = std::make_shared<std::string>(route.body);
            std::size_t cut = std::min(*route.closeAfterBytes, body->size());
            res.set_content_provider(body->size(), route.contentType,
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
    // A body's length that is no plain number (a negative one) would be waited
    // for until the read gives up: answered at once, and the connection closed.
    impl->server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        const auto lengths = req.headers.equal_range("Content-Length");
        for (auto it = lengths.first; it != lengths.second; ++it) {
            const auto& value = it->second;
            const bool plain = !value.empty() && value.size() <= 18 &&
                               std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (plain && (lengths.first == it || value == lengths.first->second)) continue;
            res.status = 400;
            res.set_content("Bad Request", "text/plain");
            loopbackCloseAfterReply = true;
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    if (preferredPort > 0 && preferredPort < 65536 && impl->server.bind_to_port("127.0.0.1", preferredPort))
        impl->port = preferredPort;
    else impl->port = impl->server.bind_to_any_port("127.0.0.1");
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

LoopbackServer::Handler LoopbackServer::fallback() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->fallback;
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
int LoopbackServer::requestsInFlight() const { return impl_->inFlight.load(); }

std::size_t LoopbackServer::acceptedConnections() const { return impl_->server.accepted.load(); }

void LoopbackServer::limitRecording(std::size_t requests, std::size_t bodyBytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->recordLimit = requests;
    impl_->recordBodyLimit = bodyBytes;
    if (impl_->recorded.size() > requests) impl_->recorded.erase(impl_->recorded.begin(), impl_->recorded.end() - requests);
}

void LoopbackServer::limitRequestBodies(std::size_t bytes) { impl_->server.set_payload_max_length(bytes); }

void LoopbackServer::guardClients(const ClientGuard& guard) {
    auto& server = impl_->server;
    server.set_read_timeout(guard.readSeconds, 0);
    server.requestBudgetMs = guard.requestSeconds * 1000;
    server.requestBytesPerSecond = guard.bytesPerSecond;
    server.servedPerClient = guard.servedPerClient;
    server.openPerClient = guard.openPerClient;
}

void LoopbackServer::releaseMemoryWhenIdle() {
    // Large blocks from the system's own pages, given back when freed rather
    // than kept in the heap (a fixed threshold: the library would raise it).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    impl_->server.releaseWhenIdle = true;
}

} // namespace drovo::test

// The loopback server's library comes uninstrumented from the distribution;
// races reported inside it are between its own worker threads and say nothing
// about the code under test.
extern "C" __attribute__((used, visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib\n";
}
