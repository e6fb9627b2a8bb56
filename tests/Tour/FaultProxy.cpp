/*
 * Listens on a loopback port and relays the one request of each connection to the back-end,
 * altering the reply on its way back. An acceptor thread polls the listener and starts a thread
 * per connection, which runs handle: read the request, pick a fault under the mutex, ask the
 * back-end, rewrite its address, spoil the reply and send it. choose and spoil depend on their
 * arguments alone, so they also work without a running proxy. Settings, counters, planned faults,
 * the served list and the connection list are shared with the public methods under one mutex. The
 * ports and the listener are set before the acceptor starts and are read without it.
 */
#include "FaultProxy.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <list>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace drovo::tour {
namespace fault_proxy {

// Checked before each receive, so the buffer can pass this limit by one chunk at most. It also
// bounds the lines of a chunked body.
constexpr std::size_t maxHeadBytes = 1 << 20;
// Bounds an announced length, the sum of the chunks and a reply that runs to the end of the
// connection.
constexpr std::size_t maxBodyBytes = 64u << 20;

// Spreads close inputs, such as counts 0, 1 and 2, over all 64 bits, so choose can take both its
// low digits and its high bits from one result. The unsigned arithmetic wraps by design.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// FNV-1a: a hash that is the same on every run (std::hash need not be).
std::uint64_t hashOf(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned: a signed char above 0x7f would extend its sign into h and give
    // another hash on platforms where char is signed.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The pool used when the options name no kinds. choose picks by position, so adding or reordering
// entries changes which fault a given seed meets.
const std::vector<Fault>& everyFault() {
    static const std::vector<Fault> all{Fault::cutBody,    Fault::randomBytes, Fault::serverErrorPage,
                                        Fault::wrongShape, Fault::hugeNumber,  Fault::deepArray,
                                        Fault::longString, Fault::delay,       Fault::dropConnection};
    return all;
}

std::string lower(std::string text) {
    // tolower is undefined for negative values, hence the cast before the call.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty needle matches at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the needle is
    // not replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool sendAll(int fd, const char* data, std::size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        // send may take only part of the data, so the loop continues from what was sent.
        // MSG_NOSIGNAL turns a closed peer into an error return; the SIGPIPE would otherwise end
        // the test program.
        const auto n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// One HTTP message as read off a socket: the start line, the header fields and the body.
struct Message {
    std::string startLine;
    // A list rather than a map: order and repeated fields, such as several Set-Cookie lines,
    // survive the forwarding.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Names compare without regard to case and the first match wins. A missing field and an empty
    // one both give an empty string.
    std::string header(const std::string& name) const {
        const auto wanted = lower(name);
        for (const auto& [key, value] : headers)
            if (lower(key) == wanted) return value;
        return {};
    }
};

// Reads from a socket it does not own. Bytes received past the current part stay in buffer_, so a
// body that arrives together with its head is not lost.
class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}

    // Reads a whole message; false when the peer closed or sent something unreadable.
    // A reply without a length runs to the end of the connection.
    bool read(Message& message, bool isReply) {
        std::size_t headEnd;
        // The buffer is searched before receiving, because what is needed may already be there.
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (buffer_.size() > maxHeadBytes || !fill()) return false;
        }
        const std::string head = buffer_.substr(0, headEnd);
        buffer_.erase(0, headEnd + 4);
        auto lineEnd = head.find("\r\n");
        message.startLine = head.substr(0, lineEnd);
        // A head of one line has no line end, so the loop starts at its end and no fields are
        // read.
        for (std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2; at < head.size();) {
            auto end = head.find("\r\n", at);
            // The last field has no line end of its own, since the head was cut before the empty
            // line. Moving to end + 2 then passes the head's size and ends the loop.
            if (end == std::string::npos) end = head.size();
            const auto line = head.substr(at, end - at);
            at = end + 2;
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            auto value = line.substr(colon + 1);
            // For a value of blanks only, the search gives npos and the erase empties it.
            value.erase(0, value.find_first_not_of(" \t"));
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
            message.headers.emplace_back(line.substr(0, colon), value);
        }
        // Chunked coding is looked at before the length: it decides where the body ends even if a
        // Content-Length is present.
        if (lower(message.header("Transfer-Encoding")).find("chunked") != std::string::npos) return readChunked(message.body);
        const auto length = message.header("Content-Length");
        if (!length.empty()) {
            std::size_t size = 0;
            try {
                // stoul throws both for text that is no number and for one out of range; either
                // makes the message unreadable.
                size = std::stoul(length);
            } catch (...) {
                return false;
            }
            if (size > maxBodyBytes) return false;
            while (buffer_.size() < size)
                if (!fill()) return false;
            message.body = buffer_.substr(0, size);
            buffer_.erase(0, size);
            return true;
        }
        // A request without a length has no body. Waiting for the end of the connection would
        // block, as the client keeps it open for the reply.
        if (!isReply) return true;
        while (fill())
            if (buffer_.size() > maxBodyBytes) return false;
        message.body = std::move(buffer_);
        // A moved-from string has unspecified content, so it is emptied explicitly.
        buffer_.clear();
        return true;
    }

private:
    // Appends one receive to the buffer. A closed peer, an error and an expired receive timeout
    // all give false; an interrupted call is repeated.
    bool fill() {
        char chunk[16384];
        for (;;) {
            const auto n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
    }

    // Takes one line off the buffer, without its line end.
    bool readLine(std::string& line) {
        std::size_t end;
        while ((end = buffer_.find("\r\n")) == std::string::npos)
            if (buffer_.size() > maxHeadBytes || !fill()) return false;
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return true;
    }

    // Appends the decoded chunks to the body, so the caller gets plain bytes and must announce
    // their length itself.
    bool readChunked(std::string& body) {
        for (;;) {
            std::string line;
            if (!readLine(line)) return false;
            std::size_t size = 0;
            try {
                // The size is hexadecimal and parsing stops at the first other character:
                // "1a;name=x" gives 26.
                size = std::stoul(line, nullptr, 16);
            } catch (...) {
                return false;
            }
            if (size == 0) {
                // The trailer, up to its empty line.
                while (readLine(line) && !line.empty()) {}
                return true;
            }
            if (body.size() + size > maxBodyBytes) return false;
            // The two extra bytes are the line end after the chunk's data. Left in the buffer, it
            // would read as an empty size line and fail the next round.
            while (buffer_.size() < size + 2)
                if (!fill()) return false;
            body.append(buffer_, 0, size);
            buffer_.erase(0, size + 2);
        }
    }

    int fd_;
    std::string buffer_;
};

// Returns a connected socket that the caller must close, or -1 with nothing left open.
int connectTo(int port) {
    // SOCK_CLOEXEC keeps the socket out of programs started meanwhile; an inherited copy would
    // hold the connection open after it is closed here.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// After this long without data recv fails, which Reader takes as the end of input, so a silent
// peer cannot hold a thread forever.
void setReceiveTimeout(int fd, int seconds) {
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

// Fields about a single connection, or ones handle writes itself, dropped in both directions. A
// forwarded "Transfer-Encoding: chunked", for example, would make the receiver look for chunk
// sizes in a body already decoded.
bool hopByHop(const std::string& name) {
    const auto key = lower(name);
    return key == "connection" || key == "keep-alive" || key == "proxy-connection" || key == "transfer-encoding" ||
           key == "content-length" || key == "host" || key == "expect" || key == "te" || key == "upgrade";
}

const char* reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Limits the address rewriting to text, since changing bytes inside a picture would corrupt it.
bool isText(const std::string& contentType) {
    const auto type = lower(contentType);
    return type.find("json") != std::string::npos || type.find("text") != std::string::npos ||
           type.find("xml") != std::string::npos || type.find("javascript") != std::string::npos;
}

// The value in another type: what a reply of the wrong shape holds.
nlohmann::json otherType(const nlohmann::json& value) {
    // Each branch gives a JSON type other than the one it tests for; null, the last case, becomes
    // an empty object.
    if (value.is_object()) return nlohmann::json::array({"0"});
    // The first element is kept under the key "0": [5,6] becomes {"0":5}.
    if (value.is_array()) return nlohmann::json::object({{"0", value.empty() ? nlohmann::json(0) : value.front()}});
    if (value.is_string()) return 42;
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return "si";
    return nlohmann::json::object();
}

// Swaps the values one level inside the value (its members or elements) for other types.
void swapInside(nlohmann::json& value) {
    if (value.is_object() || value.is_array()) {
        // For example {"check":"x","ok":true} becomes {"check":42,"ok":"si"}.
        for (auto& child : value) child = otherType(child);
        // An empty container has no child to change, so it is swapped itself: [] becomes {"0":0}.
        if (value.empty()) value = otherType(value);
    } else {
        value = otherType(value);
    }
}

// The records below the value as arrays of their values, the innermost first.
void recordsAsArrays(nlohmann::json& value) {
    if (!value.is_structured()) return;
    for (auto& child : value) {
        // Inner records are converted before the outer one's values are moved out. The value first
        // passed in stays an object if it is one; only those below it change.
        recordsAsArrays(child);
        if (child.is_object()) {
            auto values = nlohmann::json::array();
            // nlohmann::json keeps object keys sorted, so the values come in key order:
            // {"id":7,"nome":"Demo FC","crediti":120.5} becomes [120.5,7,"Demo FC"].
            for (auto& member : child) values.push_back(std::move(member));
            child = std::move(values);
        }
    }
}

// 1e400 does not fit a double, so a document cannot hold it as a number. Numbers become this
// string first, and spoil swaps it for 1e400 in the dumped text.
constexpr const char* hugeMark = "fault-proxy-huge-number";

void markNumbers(nlohmann::json& value) {
    if (value.is_number()) value = hugeMark;
    else if (value.is_structured())
        for (auto& child : value) markNumbers(child);
}

// Walks depth first, with object members in key order, and stops at the first string. False means
// there was none and nothing changed.
bool lengthenFirstString(nlohmann::json& value, const std::string& text) {
    if (value.is_string()) {
        value = text;
        return true;
    }
    if (value.is_structured())
        for (auto& child : value)
            if (lengthenFirstString(child, text)) return true;
    return false;
}

// The reply's data (the envelope's "data", else the whole document).
nlohmann::json* dataOf(nlohmann::json& document) {
    // The pointer leads into the caller's document, so changes through it show in the next dump
    // and leave the envelope's other members alone.
    if (document.is_object() && document.contains("data")) return &document["data"];
    return &document;
}

} // namespace fault_proxy

using namespace fault_proxy;

const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::none: return "none";
    case Fault::cutBody: return "cutBody";
    case Fault::randomBytes: return "randomBytes";
    case Fault::serverErrorPage: return "serverErrorPage";
    case Fault::wrongShape: return "wrongShape";
    case Fault::hugeNumber: return "hugeNumber";
    case Fault::deepArray: return "deepArray";
    case Fault::longString: return "longString";
    case Fault::delay: return "delay";
    case Fault::dropConnection: return "dropConnection";
    case Fault::objectsAsArrays: return "objectsAsArrays";
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
    // when a new fault has no name here.
    return "?";
}

Fault FaultProxy::choose(const Options& options, const std::string& method, const std::string& path, std::uint64_t count) {
    if (options.share <= 0) return Fault::none;
    // Seed, method, path and count all enter the roll, so neither time nor thread order affects
    // it.
    const auto roll = mix(options.seed ^ mix(hashOf(method + " " + path) ^ mix(count)));
    // The remainder runs from 0 to 999999: a share of 0.3 spoils rolls below 300000, and a share
    // of 1 spoils all of them.
    if (static_cast<double>(roll % 1000000) >= options.share * 1000000) return Fault::none;
    const auto& kinds = options.kinds.empty() ? everyFault() : options.kinds;
    // Uses higher bits than the test above, so that the kind is not tied to the remainder that let
    // the roll through. The list is not empty here, as an empty one falls back to everyFault.
    return kinds[(roll >> 24) % kinds.size()];
}

FaultProxy::Reply FaultProxy::spoil(const Options& options, Fault fault, Reply reply, std::uint64_t salt) {
    // Seeded from the arguments alone: the same seed and salt give the same random bytes.
    std::mt19937_64 random(mix(options.seed ^ salt));
    // Parsing without exceptions marks bad JSON as discarded. A bare number or string counts as no
    // JSON below, as it has no members to spoil.
    auto document = nlohmann::json::parse(reply.body, nullptr, false);
    const bool json = !document.is_discarded() && document.is_structured();
    // An envelope whose data is the text: a JSON reply where the program waited for a picture or a page.
    auto wrapped = [](const std::string& dataText) {
        // Joined as text, so the data may be something a document could not hold, such as 1e400.
        return R"({"success":true,"update":true,"state":1,"token":"","error_msgs":[],"data":)" + dataText + "}";
    };
    switch (fault) {
    case Fault::none:
    case Fault::delay:
    case Fault::dropConnection: return reply;
    // The body stays whole so that its full length is announced; of 101 bytes, 50 are sent.
    case Fault::cutBody: reply.sendBytes = reply.body.size() / 2; return reply;
    case Fault::randomBytes: {
        // Between 16 bytes and 64 KiB, so an empty reply still gets some noise and a big one stays
        // cheap.
        std::string bytes(std::clamp<std::size_t>(reply.body.size(), 16, 64 * 1024), '\0');
        for (auto& byte : bytes) byte = static_cast<char>(random() & 0xff);
        reply.status = 200;
        reply.body = std::move(bytes);
        return reply;
    }
    case Fault::serverErrorPage:
        reply.status = 500;
        reply.contentType = "text/html";
        reply.body =
            "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>\n<body><h1>Internal "
            "Server Error</h1><p>The server encountered an internal error and was unable to complete your "
            "request.</p><hr><address>Server at 127.0.0.1</address></body></html>\n";
        return reply;
    case Fault::wrongShape:
        reply.status = 200;
        if (json) {
            swapInside(*dataOf(document));
            reply.body = document.dump();
        } else {
            reply.contentType = "application/json";
            reply.body = wrapped(R"([{"0":false}])");
        }
        return reply;
    case Fault::objectsAsArrays:
        reply.status = 200;
        if (json) {
            recordsAsArrays(*dataOf(document));
            reply.body = document.dump();
        } else {
            reply.contentType = "application/json";
            reply.body = wrapped(R"([["0",false]])");
        }
        return reply;
    case Fault::hugeNumber:
        reply.status = 200;
        if (json) {
            markNumbers(*dataOf(document));
            reply.body = document.dump();
            // The quotes are replaced along with the mark, which leaves a bare number: "id":1e400.
            replaceAll(reply.body, std::string("\"") + hugeMark + "\"", "1e400");
        } else {
            reply.contentType = "application/json";
            reply.body = wrapped("1e400");
        }
        // Data without a number has nothing to mark, so the whole body is replaced to make sure
        // that the fault shows.
        if (reply.body.find("1e400") == std::string::npos) reply.body = wrapped("[1e400,-1e400]");
        return reply;
    case Fault::deepArray: {
        // Raised to 1 before the cast, since a negative depth would turn into a huge unsigned
        // size.
        const auto depth = static_cast<std::size_t>(std::max(options.arrayDepth, 1));
        reply.status = 200;
        reply.contentType = "application/json";
        // Written as text, without building nested values; depth 3 gives [[[]]].
        reply.body = wrapped(std::string(depth, '[') + std::string(depth, ']'));
        return reply;
    }
    case Fault::longString: {
        std::string text;
        const std::string word = "Stringa lunghissima ";
        // The loop adds whole words and may pass the wanted size by less than one, hence the extra
        // room.
        text.reserve(options.longStringBytes + word.size());
        while (text.size() < options.longStringBytes) text += word;
        reply.status = 200;
        // Without any string in the data, the long text goes into an envelope of its own instead.
        if (json && lengthenFirstString(*dataOf(document), text)) {
            reply.body = document.dump();
        } else {
            reply.contentType = "application/json";
            // dump adds the quotes and any escapes the text needs.
            reply.body = wrapped(nlohmann::json(text).dump());
        }
        return reply;
    }
    }
    return reply;
}

// State shared by the acceptor, the connection threads and the public methods. It must outlive the
// threads, which hold plain pointers to it; stop joins them first.
struct FaultProxy::Impl {
    int backendPort = 0;
    int listener = -1;
    int port = 0;
    // Atomic because the acceptor reads it without the mutex.
    std::atomic<bool> stopping{false};
    std::thread acceptor;

    // Mutable so that the const served can lock it. Not recursive: a method holding it must not
    // call another that locks.
    mutable std::mutex mutex;
    Options options;
    // Keyed by "METHOD path" without the query; the value is how many such requests came so far.
    std::map<std::string, std::uint64_t> counts;
    // Faults asked for one path's next replies, before any share.
    std::map<std::string, std::pair<Fault, int>> planned;
    // The faults of spoilFirstOfEach, the next one's place, and the method
    // and path pairs already spoiled since.
    std::vector<Fault> firstFaults;
    std::size_t nextFirst = 0;
    std::set<std::string> spoiledFirsts;
    std::vector<Served> served;
    // The connections being handled, with whether each is over.
    struct Connection {
        std::thread thread;
        int fd = -1;
        bool done = false;
    };
    // A list keeps its elements in place while others come and go, and splice and swap do too.
    // Each connection's thread relies on that, as it keeps a pointer to its own entry.
    std::list<Connection> connections;

    std::string backendBase() const { return "127.0.0.1:" + std::to_string(backendPort); }
    std::string ownBase() const { return "127.0.0.1:" + std::to_string(port); }

    // Moves the finished entries out under the lock and joins them after releasing it, so running
    // handlers are not held up.
    void reapFinished() {
        std::list<Connection> finished;
        {
            std::lock_guard lock(mutex);
            for (auto it = connections.begin(); it != connections.end();) {
                // Taken before the splice, after which the iterator belongs to the other list.
                auto next = std::next(it);
                if (it->done) finished.splice(finished.end(), connections, it);
                it = next;
            }
        }
        for (auto& c : finished) c.thread.join();
    }

    // Serves one request and returns; the thread that calls it closes the client's socket.
    // Returning early therefore shows the client a connection closed without a reply.
    void handle(int fd) {
        setReceiveTimeout(fd, 60);
        Reader reader(fd);
        Message request;
        if (!reader.read(request, false)) return;
        const auto firstSpace = request.startLine.find(' ');
        // With no first space, npos + 1 wraps to 0 and the search starts over; the check below
        // rejects that case.
        const auto secondSpace = request.startLine.find(' ', firstSpace + 1);
        if (firstSpace == std::string::npos || secondSpace == std::string::npos) return;
        const auto method = request.startLine.substr(0, firstSpace);
        // "GET /league.json?x=1 HTTP/1.1" gives the target "/league.json?x=1" and, below, the path
        // "/league.json". The back-end gets the target; counts and faults go by the path.
        const auto target = request.startLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        const auto path = target.substr(0, target.find('?'));

        Fault fault;
        Options now;
        std::uint64_t count;
        {
            std::lock_guard lock(mutex);
            // A copy, so that a setShare during this request cannot change it halfway.
            now = options;
            count = counts[method + " " + path]++;
            // The three sources follow in rising priority: the seeded share, the first reply of
            // each pair, then a fault planned for the path. The count rises in every case, so
            // overrides do not shift the later seeded choices.
            fault = FaultProxy::choose(now, method, path, count);
            // insert reports true only for a pair not seen since the last spoilFirstOfEach. While
            // no faults are set, pairs are not noted.
            if (!firstFaults.empty() && spoiledFirsts.insert(method + " " + path).second)
                fault = firstFaults[nextFirst++ % firstFaults.size()];
            // Planned by path alone, whatever the method. A planned none overrides the other
            // sources too and lets the reply through.
            if (auto found = planned.find(path); found != planned.end()) {
                fault = found->second.first;
                if (--found->second.second <= 0) planned.erase(found);
            }
        }
        auto record = [&](int status) {
            std::lock_guard lock(mutex);
            served.push_back({method, path, fault, status});
        };
        // Decided before connecting, so the back-end does not see the request.
        if (fault == Fault::dropConnection) {
            record(0);
            return;
        }

        // The request as it came, to the back-end, on a connection of its own.
        const int upstream = connectTo(backendPort);
        if (upstream < 0) {
            record(0);
            return;
        }
        setReceiveTimeout(upstream, 120);
        // The request is rebuilt with "Connection: close", so a reply without a length has a
        // definite end for Reader.
        std::string out = method + " " + target + " HTTP/1.1\r\nHost: " + backendBase() + "\r\n";
        for (const auto& [key, value] : request.headers)
            if (!hopByHop(key)) out += key + ": " + value + "\r\n";
        // Written even for an empty body; a chunked one was decoded on reading and now has a plain
        // length.
        out += "Content-Length: " + std::to_string(request.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += request.body;
        Message reply;
        const bool answered = sendAll(upstream, out.data(), out.size()) && Reader(upstream).read(reply, true);
        ::close(upstream);
        if (!answered) {
            record(0);
            return;
        }
        Reply given;
        try {
            const auto codeAt = reply.startLine.find(' ');
            // "HTTP/1.1 200 OK" gives 200. Without a space the first three letters are tried, stoi
            // throws and the status becomes 502.
            given.status = std::stoi(reply.startLine.substr(codeAt + 1, 3));
        } catch (...) {
            given.status = 502;
        }
        given.contentType = reply.header("Content-Type");
        given.body = std::move(reply.body);
        // The back-end's own address leads back here.
        if (isText(given.contentType)) replaceAll(given.body, backendBase(), ownBase());
        // Noted before the delay and the sending, so a client that has its reply already finds it
        // in served. The status is the back-end's, before spoil may change it.
        record(given.status);

        if (fault == Fault::delay) std::this_thread::sleep_for(now.delay);
        // The salt varies with the count, so repeated requests for a path get different random
        // bytes.
        given = FaultProxy::spoil(now, fault, std::move(given), hashOf(method + " " + path) ^ mix(count));

        std::string head = "HTTP/1.1 " + std::to_string(given.status) + " " + reasonOf(given.status) + "\r\n";
        const bool ownType =
            fault == Fault::none || fault == Fault::delay || fault == Fault::cutBody || fault == Fault::randomBytes;
        for (const auto& [key, value] : reply.headers) {
            // Content-Type is written once below, from the spoiled reply, which may have changed
            // it.
            if (hopByHop(key) || lower(key) == "content-type") continue;
            auto v = value;
            // Addresses in fields count as well: a redirect's Location must lead back to the
            // proxy.
            replaceAll(v, backendBase(), ownBase());
            // A spoiled body keeps none of the real one's validators.
            if (!ownType && (lower(key) == "etag" || lower(key) == "last-modified")) continue;
            head += key + ": " + v + "\r\n";
        }
        if (!given.contentType.empty()) head += "Content-Type: " + given.contentType + "\r\n";
        // Announces the whole body even when sendBytes is smaller; that gap is what makes a cut
        // body.
        head += "Content-Length: " + std::to_string(given.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (!sendAll(fd, head.data(), head.size())) return;
        // sendBytes is the largest size by default, so the minimum is then the whole body.
        sendAll(fd, given.body.data(), std::min(given.sendBytes, given.body.size()));
    }
};

FaultProxy::FaultProxy(int backendPort, Options options) : impl_(std::make_unique<Impl>()) {
    impl_->backendPort = backendPort;
    impl_->options = std::move(options);
    impl_->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one and several proxies can run side by side;
    // getsockname reads it back below.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (impl_->listener < 0 || ::bind(impl_->listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(impl_->listener, 512) != 0)
        throw std::runtime_error("fault proxy: cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(impl_->listener, reinterpret_cast<sockaddr*>(&addr), &len);
    impl_->port = ntohs(addr.sin_port);
    auto* impl = impl_.get();
    impl_->acceptor = std::thread([impl] {
        while (!impl->stopping) {
            impl->reapFinished();
            pollfd p{impl->listener, POLLIN, 0};
            // Wakes at least every 50 ms, even with no client, to notice stopping and reap
            // finished connections.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept4(impl->listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // Held until the entry has both its socket and its thread. The new thread needs the
            // same mutex to mark itself done, so reapFinished cannot meet a done entry without a
            // thread to join.
            std::lock_guard lock(impl->mutex);
            auto& connection = impl->connections.emplace_back();
            connection.fd = fd;
            auto* c = &connection;
            connection.thread = std::thread([impl, c, fd] {
                impl->handle(fd);
                {
                    // No longer the stop's to end: the number may be another socket's once closed.
                    std::lock_guard closing(impl->mutex);
                    c->fd = -1;
                }
                ::shutdown(fd, SHUT_RDWR);
                ::close(fd);
                std::lock_guard done(impl->mutex);
                // The thread's last use of the entry, which may be removed once this is set.
                c->done = true;
            });
        }
    });
}

FaultProxy::~FaultProxy() { stop(); }

void FaultProxy::stop() {
    // Only the first call does the work, so the destructor may follow an explicit stop.
    if (impl_->stopping.exchange(true)) return;
    // Joined first: from here on no connection is added and reapFinished no longer runs, so the
    // list can only be emptied below.
    impl_->acceptor.join();
    ::close(impl_->listener);
    {
        // Connections still waiting on the program are ended.
        std::lock_guard lock(impl_->mutex);
        // Wakes threads blocked on their client. One waiting for the back-end or sleeping out a
        // delay finishes that first.
        for (auto& c : impl_->connections)
            if (c.fd >= 0) ::shutdown(c.fd, SHUT_RDWR);
    }
    std::list<Impl::Connection> rest;
    {
        std::lock_guard lock(impl_->mutex);
        // Taken out under the lock but joined without it: the threads need the mutex to finish, so
        // joining while holding it would deadlock.
        rest.swap(impl_->connections);
    }
    for (auto& c : rest) c.thread.join();
}

int FaultProxy::port() const { return impl_->port; }

std::string FaultProxy::base() const { return "http://" + impl_->ownBase(); }

void FaultProxy::spoilNext(const std::string& path, Fault fault, int replies) {
    std::lock_guard lock(impl_->mutex);
    // Replaces an earlier plan for the path rather than adding to it; zero or fewer replies cancel
    // it.
    if (replies > 0) impl_->planned[path] = {fault, replies};
    else impl_->planned.erase(path);
}

void FaultProxy::spoilFirstOfEach(std::vector<Fault> faults) {
    std::lock_guard lock(impl_->mutex);
    impl_->firstFaults = std::move(faults);
    impl_->nextFirst = 0;
    // Forgets the pairs seen so far, so each gets a fault again on its next request.
    impl_->spoiledFirsts.clear();
}

void FaultProxy::setShare(double share) {
    std::lock_guard lock(impl_->mutex);
    // Requests that already copied their options keep the old share.
    impl_->options.share = share;
}

std::vector<FaultProxy::Served> FaultProxy::served() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, so callers can walk it while new replies are being added.
    return impl_->served;
}

std::map<Fault, int> FaultProxy::faultCounts() const {
    std::map<Fault, int> out;
    // served takes the lock itself, so this method must not hold it. The same goes for faultLog.
    for (const auto& s : served())
        if (s.fault != Fault::none) ++out[s.fault];
    return out;
}

std::string FaultProxy::faultLog() const {
    std::string out;
    for (const auto& s : served())
        if (s.fault != Fault::none) out += s.method + " " + s.path + ": " + faultName(s.fault) + "\n";
    return out;
}

} // namespace drovo::tour
