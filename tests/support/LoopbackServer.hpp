#pragma once
// An HTTP server on 127.0.0.1, on a free port, for tests that need the wire.
// Routes are scripted (status, header fields, body, a delay, closing the
// connection part-way through the body) and every request received is
// recorded (method, path, query, header fields, body).
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace drovo::test {

struct RecordedRequest {
    std::string method;
    std::string path;
    // The raw query text, without "?".
    std::string query;
    // Names as received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The parts of a "multipart/form-data" body, in the order sent (the body
    // itself is then empty).
    struct FormPart {
        std::string name, filename, contentType, content;
    };
    std::vector<FormPart> form;
    // The sender's address ("127.0.0.1") and port: one port, one connection.
    std::string remoteAddress;
    int remotePort = 0;

    // Case-insensitive lookup.
    bool hasHeader(const std::string& name) const;
    std::string header(const std::string& name) const;
};

struct Route {
    Route() = default;
    Route(int status, std::vector<std::pair<std::string, std::string>> headers, std::string body,
          std::string contentType = "text/plain")
        : status(status), headers(std::move(headers)), body(std::move(body)), contentType(std::move(contentType)) {}

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The parts of a "multipart/form-data" body, in the order sent (the body
    // itself is then empty).
    struct FormPart {
        std::string name, filename, contentType, content;
    };
    std::vector<FormPart> form;
    std::string contentType = "text/plain";
    // Seconds to wait before answering.
    double delaySeconds = 0;
    // Announces the whole body, sends this many bytes of it, then closes.
    std::optional<std::size_t> closeAfterBytes;
};

class LoopbackServer {
public:
    LoopbackServer();
    // On that port when it is free, else on any free one.
    explicit LoopbackServer(int preferredPort);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;

    // Scripts the answer for a path, whatever the method. Unscripted paths get
    // 404 with an empty body. A path followed by "?" and a raw query answers
    // only requests with exactly that query, before the path's own route.
    void route(const std::string& path, Route route);
    // Drops the path's scripted answer (and its queried ones).
    void unroute(const std::string& path);
    // Answers the requests no scripted route matches (a back-end with state
    // of its own); nullopt leaves them the 404. Runs on the server's threads.
    using Handler = std::function<std::optional<Route>(const RecordedRequest&)>;
    void setFallback(Handler handler);
    // The fallback set now (empty for none): a helper that sets its own hands it what it does not answer.
    Handler fallback() const;

    // Keeps only about the latest `requests` requests received (none when 0),
    // each body and form part cut to `bodyBytes`: a server that runs long
    // (the sample back-end) holds no request for good.
    void limitRecording(std::size_t requests, std::size_t bodyBytes);
    // Refuses bodies over `bytes` (413) before reading them whole.
    void limitRequestBodies(std::size_t bytes);
    // For a server that slow or hostile clients reach: a request is read into
    // memory off the workers until whole (a body up to the limit of
    // limitRequestBodies, of a stated length or chunked; "100 Continue" given
    // there), so no number of trickling senders holds a worker; each read waits at most
    // `readSeconds`; a request must arrive whole within `requestSeconds`, plus
    // a second for every `bytesPerSecond` of it received; a client address is
    // served on at most `servedPerClient` connections at once (its others wait
    // their turn, holding no worker) and keeps at most `openPerClient` open
    // (more are closed at once).
    struct ClientGuard {
        int readSeconds = 5;
        int requestSeconds = 10;
        std::size_t bytesPerSecond = 128 * 1024;
        std::size_t servedPerClient = 32;
        std::size_t openPerClient = 256;
    };
    void guardClients(const ClientGuard& guard);
    // Gives freed memory back to the system once idle after large requests
    // (a server that runs long and takes large bodies).
    void releaseMemoryWhenIdle();

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // The largest number of requests that were being handled at the same time.
    int maxConcurrentRequests() const;
    // The requests being handled now (received, not yet answered).
    int requestsInFlight() const;
    // The connections accepted so far (each one a client's connect).
    std::size_t acceptedConnections() const;

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo::test
