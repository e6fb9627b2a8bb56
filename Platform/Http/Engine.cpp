#include "Platform/Http/Engine.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Dispatch/OutsideWork.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Http/SharedHeaderFields.hpp"
#include "Platform/Http/URLError.hpp"

namespace http::detail {
namespace {

using SteadyClock = std::chrono::steady_clock;
// How long the network thread keeps polling after it handed over a reply or
// sent a request: about two loopback round trips.
constexpr auto spinWindow = std::chrono::microseconds(200);

bool isTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isToken(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isTokenChar(c); });
}

// A value may not end the header line early: no CR, LF or NUL.
bool isFieldValue(const std::string& text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos; }

std::string lowerCase(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::uint64_t id = 0;
    TransferOrder order;
    // Held from the start until the completion has run (it hands the reply to
    // a queue): under the virtual clock the run loop waits for it.
    std::unique_ptr<dispatch::OutsideWork> work = std::make_unique<dispatch::OutsideWork>();
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;

    // Request body.
    bool hasBody = false;
    std::uint64_t bodySize = 0;
    std::uint64_t bodyOffset = 0;
    std::FILE* bodyFile = nullptr;
    std::uint64_t lastReportedSent = 0;
    bool reportedAny = false;

    // Reply.
    // The header lines of the latest block, as received.
    std::string headerLines;
    std::size_t headerBytes = 0;
    Bytes received;
    std::FILE* downloadFile = nullptr;
    std::filesystem::path partPath;

    // Failure flags the callbacks raise.
    bool headerTooLarge = false;
    bool writeFailed = false;
    // Sent once more on a connection of its own after its reused ones died.
    bool sentOnFreshConnection = false;

    // Idle time-out. Callbacks only run inside the engine's pass, so they
    // stamp activity with the pass's clock reading instead of reading the clock.
    const SteadyClock::time_point* passTime = nullptr;
    SteadyClock::duration timeout{};
    SteadyClock::time_point lastActivity;
    // When the time-out is next looked at (never later than it can expire),
    // and the place in the engine's deadline heap.
    SteadyClock::time_point checkAt;
    std::size_t heapIndex = 0;
    curl_off_t lastUl = 0;
    curl_off_t lastDl = 0;

    std::size_t maxHeaderBytes = 0;
    std::string urlText;
    // Found before the transfer reached the network thread.
    std::optional<URLError::Code> prepareError;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
        if (bodyFile) std::fclose(bodyFile);
        if (downloadFile) std::fclose(downloadFile);
        if (!partPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(partPath, ec);
        }
    }

    void touch() { lastActivity = *passTime; }

    const Bytes& memoryBody() const { return *order.request.httpBody(); }
};

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->touch();
    std::string_view line(data, n);
    const bool statusLine = line.substr(0, 5) == "HTTP/";
    if (statusLine) {
        // A new status line starts a new header block (redirects, 1xx replies).
        t->headerLines.clear();
        t->headerBytes = 0;
    }
    t->headerBytes += n;
    if (t->headerBytes > t->maxHeaderBytes) {
        t->headerTooLarge = true;
        return 0;
    }
    if (!statusLine) {
        t->headerLines.append(line);
        if (line.empty() || line.back() != '\n') t->headerLines += '\n';
    }
    return n;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->touch();
    if (t->downloadFile) {
        if (std::fwrite(data, 1, n, t->downloadFile) != n) {
            t->writeFailed = true;
            return 0;
        }
        return n;
    }
    t->received.insert(t->received.end(), reinterpret_cast<const std::uint8_t*>(data),
                       reinterpret_cast<const std::uint8_t*>(data) + n);
    return n;
}

size_t onRead(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t room = size * count;
    t->touch();
    if (t->bodyFile) {
        size_t got = std::fread(buffer, 1, room, t->bodyFile);
        if (got == 0 && std::ferror(t->bodyFile)) return CURL_READFUNC_ABORT;
        t->bodyOffset += got;
        return got;
    }
    size_t left = static_cast<size_t>(t->bodySize - t->bodyOffset);
    size_t n = std::min(left, room);
    if (n) std::copy_n(t->memoryBody().data() + t->bodyOffset, n, buffer);
    t->bodyOffset += n;
    return n;
}

int onSeek(void* user, curl_off_t offset, int origin) {
    auto* t = static_cast<Transfer*>(user);
    if (origin != SEEK_SET || offset < 0 || static_cast<std::uint64_t>(offset) > t->bodySize) return CURL_SEEKFUNC_CANTSEEK;
    if (t->bodyFile && std::fseek(t->bodyFile, static_cast<long>(offset), SEEK_SET) != 0) return CURL_SEEKFUNC_FAIL;
    t->bodyOffset = static_cast<std::uint64_t>(offset);
    return CURL_SEEKFUNC_OK;
}

int onProgress(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (dlnow != t->lastDl || ulnow != t->lastUl) t->touch();
    t->lastDl = dlnow;
    t->lastUl = ulnow;
    if (t->hasBody && t->order.uploadProgress && ulnow >= 0) {
        auto sent = std::min<std::uint64_t>(static_cast<std::uint64_t>(ulnow), t->bodySize);
        if (!t->reportedAny || sent != t->lastReportedSent) {
            t->reportedAny = true;
            t->lastReportedSent = sent;
            t->order.uploadProgress(sent, t->bodySize);
        }
    }
    return 0;
}

URLError::Code mapResult(CURLcode code, const Transfer& t) {
    if (t.headerTooLarge) return URLError::badServerResponse;
    if (t.writeFailed) return URLError::cannotWriteToFile;
    switch (code) {
    case CURLE_URL_MALFORMAT: return URLError::badURL;
    case CURLE_UNSUPPORTED_PROTOCOL: return URLError::unsupportedURL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return URLError::cannotFindHost;
    case CURLE_COULDNT_CONNECT: {
        long osErrno = 0;
        curl_easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &osErrno);
        if (osErrno == ENETUNREACH || osErrno == ENETDOWN) return URLError::notConnectedToInternet;
        return URLError::cannotConnectToHost;
    }
    case CURLE_OPERATION_TIMEDOUT: return URLError::timedOut;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return URLError::networkConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED: return URLError::secureConnectionFailed;
    case CURLE_TOO_MANY_REDIRECTS: return URLError::httpTooManyRedirects;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_OUT_OF_MEMORY: // also what an oversized single header line gives
    case CURLE_FILESIZE_EXCEEDED: return URLError::badServerResponse;
    case CURLE_WRITE_ERROR: return URLError::cannotWriteToFile;
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK: return URLError::networkConnectionLost;
    default: return URLError::unknown;
    }
}

// A failed transfer reaches the person as one short sentence; the log keeps
// what the transport itself said (a reset, a refusal, a connection that died
// on reuse), so the failure can be told apart afterwards. The address goes
// without its query, which may carry keys.
void logTransportFailure(const Transfer& t, CURLcode code, URLError::Code mapped, bool sentAgain) {
    const std::string& url = t.urlText;
    std::string where = url.substr(0, url.find_first_of("?#"));
    long localPort = 0, connects = 0;
    curl_easy_getinfo(t.easy, CURLINFO_LOCAL_PORT, &localPort);
    curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
    std::string line = t.order.request.httpMethod() + " " + where + " failed (" + std::to_string(static_cast<long>(mapped)) +
                       "): " + (t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code)) + "; curl code " +
                       std::to_string(static_cast<int>(code)) + ", local port " + std::to_string(localPort) + ", " +
                       std::to_string(connects) + " new connection(s)" + (sentAgain ? "; sent again on a new connection" : "");
    fnd::LogSink::write("Http", line);
}

// curl sends a request again when a reused connection dies before the reply,
// but not when it dies while the body goes out (the server closed the idle
// connection as the head went out); and it takes an idle connection the server
// has reset for a live one, giving up after five such without opening a new
// one. A request that went out only on reused connections and got not one
// byte of a reply was answered by no server: it may go once more, on a
// connection of its own, as curl itself sends it again after a dead one.
bool diedOnlyOnReusedConnections(Transfer& t, CURLcode code) {
    if (t.sentOnFreshConnection) return false;
    if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING) return false;
    long connects = 0, status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    return connects == 0 && status == 0 && t.headerBytes == 0 && t.received.empty();
}

// Transfers by the time their idle time-out is next due, with removal from
// the middle when a transfer ends.
class DeadlineHeap {
public:
    bool empty() const { return items_.empty(); }
    Transfer* top() const { return items_.front(); }

    void push(Transfer* t) {
        t->heapIndex = items_.size();
        items_.push_back(t);
        up(t->heapIndex);
    }

    void erase(Transfer* t) {
        std::size_t i = t->heapIndex;
        if (i >= items_.size() || items_[i] != t) return;
        place(items_.back(), i);
        items_.pop_back();
        if (i < items_.size()) {
            up(i);
            down(items_[i]->heapIndex);
        }
    }

    // After the top's checkAt moved later.
    void topChanged() { down(0); }

private:
    void place(Transfer* t, std::size_t i) {
        items_[i] = t;
        t->heapIndex = i;
    }
    void up(std::size_t i) {
        Transfer* t = items_[i];
        while (i > 0) {
            std::size_t parent = (i - 1) / 2;
            if (!(t->checkAt < items_[parent]->checkAt)) break;
            place(items_[parent], i);
            i = parent;
        }
        place(t, i);
    }
    void down(std::size_t i) {
        Transfer* t = items_[i];
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= items_.size()) break;
            if (child + 1 < items_.size() && items_[child + 1]->checkAt < items_[child]->checkAt) ++child;
            if (!(items_[child]->checkAt < t->checkAt)) break;
            place(items_[child], i);
            i = child;
        }
        place(t, i);
    }

    std::vector<Transfer*> items_;
};

} // namespace

// The network thread waits in epoll on the transfers' sockets and an eventfd
// for new work, and lets curl act on the sockets that are ready (its socket
// interface), so a pass costs what the ready transfers need, not a walk over
// every transfer in flight.
struct Engine::Impl {
    Options options;
    CURLM* multi = nullptr;
    int epollFd = -1;
    int wakeFd = -1;
    std::thread thread;

    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> pendingAdds; // guarded by mutex
    std::vector<std::uint64_t> pendingCancels;          // guarded by mutex
    bool stopping = false;                              // guarded by mutex
    // The eventfd has been signalled and the network thread has not yet
    // read it: further submissions need not signal it again.
    bool wakePending = false; // guarded by mutex
    // The network thread found nothing pending and waits (or is about to) in
    // epoll: only then does a submission need to wake it. While it is in a
    // pass it takes the pending work before it waits again, so a busy thread
    // costs the submitter no system call.
    bool waiting = false; // guarded by mutex
    bool needsSignal() {
        submitted.store(true, std::memory_order_relaxed);
        return waiting && !std::exchange(wakePending, true);
    }
    // Set with new work (under the mutex), cleared when the network thread
    // takes it: read between socket actions without the lock.
    std::atomic<bool> submitted{false};

    std::atomic<std::uint64_t> nextId{1};
    // Network thread only.
    std::vector<std::unique_ptr<Transfer>> takenAdds;
    std::vector<std::uint64_t> takenCancels;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> active;
    DeadlineHeap deadlines;
    // After a reply was handed over or a request sent, the next event (the
    // caller's next request, the reply) usually follows within tens of
    // microseconds: until this time the thread polls instead of sleeping, so
    // neither costs a wake-up of the thread.
    SteadyClock::time_point spinUntil;
    // Replies of the current pass, handed over at its end (with the work
    // hold that keeps a virtual clock waiting until they are).
    struct Finished {
        std::function<void(TransferOutcome)> completion;
        TransferOutcome outcome;
        std::unique_ptr<dispatch::OutsideWork> work;
    };
    std::vector<Finished> finished;
    // The most transfers in flight at once so far.
    std::size_t peakInFlight = 0;
    SteadyClock::time_point passTime = SteadyClock::now();
    // The sockets curl asked to watch. epoll holds a duplicate of each that
    // the engine owns: curl closes some sockets (a losing or timed-out
    // connection attempt) without its close hook and reports them gone only
    // afterwards, when their number may already name another thread's file.
    // The duplicate keeps the registration on the socket curl meant, and the
    // engine only ever passes its own descriptors to epoll_ctl.
    struct Watch {
        int own = -1;
        std::uint32_t events = 0;
        // The socket's identity, to tell a number curl reused from the socket
        // it last reported under that number.
        ino_t inode = 0;
        // curl stopped watching a socket it keeps open (an idle connection
        // back in its cache). The duplicate and its registration stay, so the
        // next request on the connection costs no new descriptor and no
        // epoll_ctl; events that come meanwhile are not curl's.
        bool parked = false;
        // False once a parked socket's registration was taken out of epoll
        // (it became ready while idle, say closed by the server).
        bool registered = true;
        // Seen connected once: curl closes such a socket only through its
        // close hook, which unwatches it, so while it is watched its number
        // still names it and needs no further check.
        bool connected = false;
    };
    std::unordered_map<curl_socket_t, Watch> watched;
    std::optional<SteadyClock::time_point> curlDeadline;

    void run();
    // `woken`: the eventfd was read in this pass.
    bool takePending(bool woken);
    void add(std::unique_ptr<Transfer> t);
    void keepConnectionsFor(std::size_t inFlight);
    std::optional<URLError::Code> configure(Transfer& t);
    std::unique_ptr<Transfer> detach(std::uint64_t id);
    void finish(Transfer* t, CURLcode code);
    // Adds the detached transfer again, from the start of its body, on a new
    // connection; false (the transfer left as it was) when curl refuses it.
    bool sendOnFreshConnection(std::unique_ptr<Transfer>& t);
    void fail(std::unique_ptr<Transfer> t, URLError::Code code);
    void drainDone();
    void expireIdle();
    int waitMilliseconds() const;
    void signal();
    // Easy handles are reset and reused: setting one up anew costs more than
    // the small request it carries.
    std::vector<CURL*> idleEasy;
    CURL* takeEasy();
    void dispose(std::unique_ptr<Transfer> t);
    int watch(curl_socket_t socket, std::uint32_t events);
    void unwatch(curl_socket_t socket);
    // curl no longer wants events of the socket.
    void park(curl_socket_t socket);
    // True for an event curl did not ask for (a parked socket's).
    bool quietParked(curl_socket_t socket);
    static int onSocket(CURL*, curl_socket_t socket, int what, void* user, void*);
    static curl_socket_t onOpenSocket(void* user, curlsocktype, curl_sockaddr* address);
    static int onCloseSocket(void* user, curl_socket_t socket);
    static int onTimer(CURLM*, long milliseconds, void* user);
};

namespace {

std::optional<ino_t> inodeOf(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return std::nullopt;
    return info.st_ino;
}

} // namespace

// Called only while curl holds the socket open (it reports the socket now).
int Engine::Impl::watch(curl_socket_t socket, std::uint32_t events) {
    auto known = watched.find(socket);
    if (known != watched.end()) {
        auto inode = known->second.connected ? std::optional<ino_t>(known->second.inode) : inodeOf(socket);
        if (inode && *inode == known->second.inode) {
            Watch& w = known->second;
            w.parked = false;
            if (w.registered && w.events == events) return 0;
            epoll_event event{};
            event.events = events;
            event.data.fd = socket;
            if (epoll_ctl(epollFd, w.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, w.own, &event) != 0) return -1;
            w.registered = true;
            w.events = events;
            return 0;
        }
        // The number now names another socket: the one watched was closed
        // without a word.
        unwatch(socket);
    }
    Watch w;
    w.own = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (w.own < 0) return -1;
    auto inode = inodeOf(w.own);
    epoll_event event{};
    event.events = events;
    event.data.fd = socket;
    if (!inode || epoll_ctl(epollFd, EPOLL_CTL_ADD, w.own, &event) != 0) {
        close(w.own);
        return -1;
    }
    w.inode = *inode;
    w.events = events;
    watched.emplace(socket, w);
    return 0;
}

void Engine::Impl::unwatch(curl_socket_t socket) {
    auto known = watched.find(socket);
    if (known == watched.end()) return;
    // The registration belongs to the open file, which curl's descriptor may
    // still hold: remove it before closing the duplicate.
    if (known->second.registered) epoll_ctl(epollFd, EPOLL_CTL_DEL, known->second.own, nullptr);
    close(known->second.own);
    watched.erase(known);
}

void Engine::Impl::park(curl_socket_t socket) {
    auto known = watched.find(socket);
    if (known == watched.end()) return;
    // curl closes without its hook only sockets that never made a connection
    // (a losing or timed-out attempt): those are let go at once, and the
    // duplicate would keep the dead socket open. Only the engine's own
    // duplicate is asked: curl's number may name another thread's file by now.
    if (!known->second.connected) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (getpeername(known->second.own, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
            unwatch(socket);
            return;
        }
        known->second.connected = true;
    }
    known->second.parked = true;
}

bool Engine::Impl::quietParked(curl_socket_t socket) {
    auto known = watched.find(socket);
    if (known == watched.end() || !known->second.parked) return false;
    // Level-triggered: left in, an idle socket that became readable would
    // wake every pass.
    if (known->second.registered) {
        epoll_ctl(epollFd, EPOLL_CTL_DEL, known->second.own, nullptr);
        known->second.registered = false;
    }
    return true;
}

int Engine::Impl::onSocket(CURL*, curl_socket_t socket, int what, void* user, void*) {
    auto* impl = static_cast<Impl*>(user);
    if (what == CURL_POLL_REMOVE) {
        impl->park(socket);
        return 0;
    }
    const std::uint32_t events =
        ((what & CURL_POLL_IN) ? std::uint32_t{EPOLLIN} : 0u) | ((what & CURL_POLL_OUT) ? std::uint32_t{EPOLLOUT} : 0u);
    return impl->watch(socket, events);
}

// A new socket under a number still watched means curl closed the earlier one
// unannounced. curl may never report the new one (to it the number is still
// registered as before), so the new socket takes over the old interest.
curl_socket_t Engine::Impl::onOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* impl = static_cast<Impl*>(user);
    curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket == CURL_SOCKET_BAD) return socket;
    auto known = impl->watched.find(socket);
    if (known != impl->watched.end()) {
        const std::uint32_t events = known->second.events;
        const bool parked = known->second.parked;
        impl->unwatch(socket);
        // curl stopped watching a parked number, so it reports the new socket itself.
        if (!parked && impl->watch(socket, events) != 0) {
            close(socket);
            return CURL_SOCKET_BAD;
        }
    }
    return socket;
}

int Engine::Impl::onCloseSocket(void* user, curl_socket_t socket) {
    auto* impl = static_cast<Impl*>(user);
    impl->unwatch(socket);
    return close(socket);
}

int Engine::Impl::onTimer(CURLM*, long milliseconds, void* user) {
    auto* impl = static_cast<Impl*>(user);
    if (milliseconds < 0) {
        impl->curlDeadline.reset();
    } else {
        impl->curlDeadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
    }
    return 0;
}

namespace {

// What needs no curl handle is worked out on the thread that starts the
// transfer, so the network thread, which every transfer shares, only sets the
// handle's options.
std::optional<URLError::Code> prepare(Transfer& t) {
    const URLRequest& request = t.order.request;

    // The URL must name a host and use a scheme this client speaks. The
    // request's URL is parsed already; what curl still rejects fails the
    // transfer as a bad URL. The host is the URL's own: curl would read
    // "http:///x" as host "x".
    if (!request.url()) return URLError::badURL;
    {
        const auto& components = request.url()->components();
        auto scheme = components.scheme();
        if (!scheme || scheme->empty()) return URLError::badURL;
        auto s = lowerCase(*scheme);
        if (s != "http" && s != "https") return URLError::unsupportedURL;
        auto host = components.host();
        if (!host || host->empty()) return URLError::badURL;
    }
    if (!isToken(request.httpMethod())) return URLError::badURL;
    t.urlText = request.urlString();

    // Body: any method may carry one, sent from memory or from a file.
    if (t.order.fileBody) {
        t.hasBody = true;
        t.bodySize = t.order.fileBody->size;
    } else if (request.httpBody()) {
        t.hasBody = true;
        t.bodySize = request.httpBody()->size();
    }
    const std::string& method = request.httpMethod();
    // Methods that expect content announce an empty one rather than none.
    if (!t.hasBody && (method == "POST" || method == "PUT" || method == "PATCH")) t.hasBody = true;

    // Header fields: exactly the request's. The transport's own defaults
    // ("Accept", "Expect", a form content type) are switched off unless the
    // request sets them; the length is the transport's to set.
    bool invalid = false;
    std::string line;
    request.allHTTPHeaderFields().forEach([&](const std::string& name, const std::string& value) {
        if (invalid) return;
        if (!isToken(name) || !isFieldValue(value)) {
            invalid = true;
            return;
        }
        if (lowerCase(name) == "content-length") return;
        line.assign(name);
        if (value.empty()) {
            line += ';';
        } else {
            line += ": ";
            line += value;
        }
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    });
    if (invalid) return URLError::badURL;
    const auto& fields = request.allHTTPHeaderFields();
    if (!fields.contains("Accept")) t.headerList = curl_slist_append(t.headerList, "Accept:");
    if (!fields.contains("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    if (t.hasBody && !fields.contains("Content-Type")) t.headerList = curl_slist_append(t.headerList, "Content-Type:");

    const double timeout = request.timeoutInterval() > 0 ? request.timeoutInterval() : URLRequest::defaultTimeoutInterval;
    t.timeout = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(timeout));
    return std::nullopt;
}

} // namespace

std::optional<URLError::Code> Engine::Impl::configure(Transfer& t) {
    if (t.prepareError) return t.prepareError;
    const URLRequest& request = t.order.request;
    t.easy = takeEasy();
    if (!t.easy) return URLError::unknown;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_URL, t.urlText.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &Impl::onOpenSocket);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, &Impl::onCloseSocket);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);

    if (t.order.fileBody) {
        t.bodyFile = std::fopen(t.order.fileBody->path.c_str(), "rb");
        if (!t.bodyFile) return URLError::cannotOpenFile;
    }
    const std::string& method = request.httpMethod();
    if (t.hasBody && t.bodySize > 0 && t.order.uploadProgress) {
        // Progress polling costs a call per pass: only uploads report it.
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (t.hasBody) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.bodySize));
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &onRead);
        curl_easy_setopt(e, CURLOPT_READDATA, &t);
        curl_easy_setopt(e, CURLOPT_SEEKFUNCTION, &onSeek);
        curl_easy_setopt(e, CURLOPT_SEEKDATA, &t);
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    if (t.order.downloadTo) {
        t.partPath = *t.order.downloadTo;
        t.partPath += ".part";
        std::error_code ec;
        if (t.partPath.has_parent_path()) std::filesystem::create_directories(t.partPath.parent_path(), ec);
        t.downloadFile = std::fopen(t.partPath.c_str(), "wb");
        if (!t.downloadFile) {
            t.partPath.clear();
            return URLError::cannotCreateFile;
        }
    }

    t.maxHeaderBytes = options.maxHeaderBytes;
    t.passTime = &passTime;
    t.touch();
    t.checkAt = t.lastActivity + t.timeout;
    return std::nullopt;
}

void Engine::Impl::fail(std::unique_ptr<Transfer> t, URLError::Code code) {
    TransferOutcome outcome;
    outcome.error = URLError::make(code);
    auto completion = std::move(t->order.completion);
    auto work = std::move(t->work);
    dispose(std::move(t));
    if (completion) completion(std::move(outcome));
}

void Engine::Impl::add(std::unique_ptr<Transfer> t) {
    if (auto error = configure(*t)) {
        fail(std::move(t), *error);
        return;
    }
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        fail(std::move(t), URLError::unknown);
        return;
    }
    deadlines.push(t.get());
    auto id = t->id;
    active.emplace(id, std::move(t));
    keepConnectionsFor(active.size());
    spinUntil = passTime + spinWindow;
}

// curl's own cache limit is four connections per transfer added at the moment
// a connection comes back. A reply is handed off and its transfer removed
// before the caller's next request arrives, so after a lull (the callback
// queue late, a wave of replies) that limit drops far below the connections
// just in use, curl closes them, and the next wave connects afresh. The limit
// follows the most transfers ever in flight instead.
void Engine::Impl::keepConnectionsFor(std::size_t inFlight) {
    if (inFlight <= peakInFlight) return;
    peakInFlight = inFlight;
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(4 * std::min<std::size_t>(peakInFlight, 1024)));
}

CURL* Engine::Impl::takeEasy() {
    if (idleEasy.empty()) return curl_easy_init();
    CURL* easy = idleEasy.back();
    idleEasy.pop_back();
    return easy;
}

// Ends a transfer taken out of the engine (or never added), keeping its handle.
void Engine::Impl::dispose(std::unique_ptr<Transfer> t) {
    if (!t) return;
    constexpr std::size_t maxIdle = 64;
    if (t->easy && idleEasy.size() < maxIdle) {
        curl_easy_reset(t->easy);
        idleEasy.push_back(t->easy);
        t->easy = nullptr;
    }
    t.reset();
}

// Takes a transfer out of the engine; null when it already ended.
std::unique_ptr<Transfer> Engine::Impl::detach(std::uint64_t id) {
    auto it = active.find(id);
    if (it == active.end()) return nullptr;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active.erase(it);
    deadlines.erase(t.get());
    curl_multi_remove_handle(multi, t->easy);
    return t;
}

bool Engine::Impl::sendOnFreshConnection(std::unique_ptr<Transfer>& t) {
    if (t->bodyFile && std::fseek(t->bodyFile, 0, SEEK_SET) != 0) return false;
    t->bodyOffset = 0;
    t->errorBuffer[0] = '\0';
    t->sentOnFreshConnection = true;
    curl_easy_setopt(t->easy, CURLOPT_FRESH_CONNECT, 1L);
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) return false;
    t->touch();
    t->checkAt = t->lastActivity + t->timeout;
    deadlines.push(t.get());
    const auto id = t->id;
    active.emplace(id, std::move(t));
    return true;
}

void Engine::Impl::finish(Transfer* raw, CURLcode code) {
    std::unique_ptr<Transfer> t = detach(raw->id);
    if (!t) return;
    if (code != CURLE_OK) {
        const bool again = diedOnlyOnReusedConnections(*t, code);
        logTransportFailure(*t, code, mapResult(code, *t), again);
        if (again && sendOnFreshConnection(t)) return;
    }

    TransferOutcome outcome;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
    // Most replies answer the URL asked for: its text is moved, not copied.
    std::string url = !effective || t->urlText == effective ? std::move(t->urlText) : std::string(effective);
    if (status > 0 && !t->headerTooLarge) {
        outcome.response = HTTPURLResponse(std::move(url), static_cast<int>(status), HeaderFields());
        outcome.headerLines = std::move(t->headerLines);
    }

    if (code == CURLE_OK && status <= 0) {
        outcome.error = URLError::make(URLError::badServerResponse);
    } else if (code != CURLE_OK) {
        outcome.error = URLError::make(mapResult(code, *t));
    } else if (t->downloadFile) {
        bool ok = std::fclose(t->downloadFile) == 0;
        t->downloadFile = nullptr;
        std::error_code ec;
        if (ok) std::filesystem::rename(t->partPath, *t->order.downloadTo, ec);
        if (!ok || ec) {
            outcome.error = URLError::make(URLError::cannotWriteToFile);
        } else {
            t->partPath.clear();
            outcome.file = *t->order.downloadTo;
        }
    } else {
        outcome.data = std::move(t->received);
    }
    if (!outcome.error && t->hasBody && t->order.uploadProgress && t->lastReportedSent < t->bodySize)
        t->order.uploadProgress(t->bodySize, t->bodySize);

    Finished done{std::move(t->order.completion), std::move(outcome), std::move(t->work)};
    dispose(std::move(t));
    if (done.completion) finished.push_back(std::move(done));
    spinUntil = passTime + spinWindow;
}

void Engine::Impl::drainDone() {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        Transfer* t = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &t);
        if (t) finish(t, code);
    }
    // The replies of a pass are handed over together: a callback queue woken
    // by the first finds the others already there, instead of going back to
    // sleep between two of them and being woken once more for each.
    for (auto& done : finished) done.completion(std::move(done.outcome));
    finished.clear();
}

// Fails the transfers that stayed idle past their time-out. Activity does not
// touch the heap: a transfer found active when its check comes up is only
// moved to its new deadline.
void Engine::Impl::expireIdle() {
    while (!deadlines.empty() && deadlines.top()->checkAt <= passTime) {
        Transfer* t = deadlines.top();
        auto due = t->lastActivity + t->timeout;
        if (due > passTime) {
            t->checkAt = due;
            deadlines.topChanged();
            continue;
        }
        if (auto expired = detach(t->id)) fail(std::move(expired), URLError::timedOut);
    }
}

// Until curl's next timer or the next idle check; -1 for none.
int Engine::Impl::waitMilliseconds() const {
    std::optional<SteadyClock::time_point> next = curlDeadline;
    if (!deadlines.empty() && (!next || deadlines.top()->checkAt < *next)) next = deadlines.top()->checkAt;
    if (!next) return -1;
    auto now = SteadyClock::now();
    if (*next <= now) return 0;
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    return static_cast<int>(std::min<long long>(ms, 60'000));
}

// Moves submitted work onto the network thread; false once stopping.
bool Engine::Impl::takePending(bool woken) {
    // The lists swap with the network thread's own, which keep their room, so
    // a pass allocates nothing for them.
    auto& adds = takenAdds;
    auto& cancels = takenCancels;
    {
        std::lock_guard lock(mutex);
        waiting = false;
        if (woken) wakePending = false;
        submitted.store(false, std::memory_order_relaxed);
        if (stopping) return false;
        adds.swap(pendingAdds);
        cancels.swap(pendingCancels);
    }
    for (auto& t : adds) {
        if (!cancels.empty() && std::find(cancels.begin(), cancels.end(), t->id) != cancels.end()) {
            dispose(std::move(t));
            continue;
        }
        add(std::move(t));
    }
    for (auto id : cancels) dispose(detach(id));
    adds.clear();
    cancels.clear();
    return true;
}

void Engine::Impl::signal() {
    std::uint64_t one = 1;
    while (write(wakeFd, &one, sizeof one) < 0 && errno == EINTR) {}
}

void Engine::Impl::run() {
    constexpr int maxEvents = 128;
    epoll_event events[maxEvents];
    // Sends what was added: curl starts a new transfer from its timer.
    auto fireTimers = [this] {
        if (curlDeadline && *curlDeadline <= SteadyClock::now()) {
            curlDeadline.reset();
            int running = 0;
            curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &running);
        }
    };
    for (;;) {
        bool idle = false;
        const bool spinning = passTime < spinUntil;
        {
            std::lock_guard lock(mutex);
            idle = pendingAdds.empty() && pendingCancels.empty() && !stopping;
            // A spinning thread looks at the pending work on its next pass
            // anyway: submitters need not signal it.
            waiting = idle && !spinning;
        }
        const bool sleeps = idle && !spinning;
        int ready = epoll_wait(epollFd, events, maxEvents, sleeps ? waitMilliseconds() : 0);
        passTime = SteadyClock::now();
        bool woken = false;
        int running = 0;
        for (int i = 0; i < ready; ++i) {
            const int fd = events[i].data.fd;
            if (fd == wakeFd) {
                woken = true;
                continue;
            }
            if (quietParked(fd)) continue;
            const auto flags = events[i].events;
            int action = 0;
            if (flags & (EPOLLIN | EPOLLHUP)) action |= CURL_CSELECT_IN;
            if (flags & EPOLLOUT) action |= CURL_CSELECT_OUT;
            if (flags & EPOLLERR) action |= CURL_CSELECT_ERR;
            curl_multi_socket_action(multi, fd, action, &running);
            // A request submitted while this pass works through many sockets
            // goes out now rather than after the last of them: its wait would
            // otherwise be the rest of the pass, and the next one's start.
            if (submitted.load(std::memory_order_relaxed)) {
                if (!takePending(false)) break;
                fireTimers();
            }
        }
        // The replies go to their queues before this thread sends anything
        // more: the callbacks' queue wakes while the requests go out.
        drainDone();
        if (woken) {
            // One read takes the whole count and leaves the eventfd unsignalled.
            std::uint64_t counter = 0;
            [[maybe_unused]] auto taken = read(wakeFd, &counter, sizeof counter);
        }
        if (!takePending(woken)) break;
        fireTimers();
        drainDone();
        expireIdle();
    }
    for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
    for (CURL* easy : idleEasy) curl_easy_cleanup(easy);
    idleEasy.clear();
}

Engine::Engine(Options options) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->options = options;
    impl_->epollFd = epoll_create1(EPOLL_CLOEXEC);
    impl_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = impl_->wakeFd;
    epoll_ctl(impl_->epollFd, EPOLL_CTL_ADD, impl_->wakeFd, &event);
    impl_->multi = curl_multi_init();
    curl_multi_setopt(impl_->multi, CURLMOPT_SOCKETFUNCTION, &Impl::onSocket);
    curl_multi_setopt(impl_->multi, CURLMOPT_SOCKETDATA, impl_.get());
    curl_multi_setopt(impl_->multi, CURLMOPT_TIMERFUNCTION, &Impl::onTimer);
    curl_multi_setopt(impl_->multi, CURLMOPT_TIMERDATA, impl_.get());
    if (options.maxConnectionsPerHost > 0)
        curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, options.maxConnectionsPerHost);
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

Engine::~Engine() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->signal();
    impl_->thread.join();
    impl_->pendingAdds.clear();
    // Closing the cached connections still reports their sockets.
    curl_multi_cleanup(impl_->multi);
    for (auto& [socket, w] : impl_->watched) close(w.own);
    impl_->watched.clear();
    close(impl_->wakeFd);
    close(impl_->epollFd);
}

std::uint64_t Engine::start(TransferOrder order) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId.fetch_add(1);
    t->order = std::move(order);
    addSharedHeaderFields(t->order.request);
    t->prepareError = prepare(*t);
    auto id = t->id;
    bool signal = false;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->pendingAdds.push_back(std::move(t));
        signal = impl_->needsSignal();
    }
    if (signal) impl_->signal();
    return id;
}

void Engine::cancel(std::uint64_t id) {
    bool signal = false;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->pendingCancels.push_back(id);
        signal = impl_->needsSignal();
    }
    if (signal) impl_->signal();
}

HeaderFields parseHeaderLines(std::string_view lines) {
    HeaderFields fields;
    while (!lines.empty()) {
        auto end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        std::string_view value = line.substr(colon + 1);
        auto first = value.find_first_not_of(" \t");
        value = first == std::string_view::npos ? std::string_view() : value.substr(first);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        fields.append(std::string(line.substr(0, colon)), std::string(value));
    }
    return fields;
}

void readHeaderLines(TransferOutcome& outcome) {
    if (outcome.response && !outcome.headerLines.empty()) {
        outcome.response =
            HTTPURLResponse(outcome.response->url(), outcome.response->statusCode(), parseHeaderLines(outcome.headerLines));
    }
    outcome.headerLines.clear();
}

} // namespace http::detail
