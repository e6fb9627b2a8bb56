#pragma once
// A bare HTTP/1.1 listener on 127.0.0.1 for the replies a regular server will
// not produce (bodies on any method, endless header blocks). It reads each
// request (head and a Content-Length body), records it and lets the test
// write the raw reply; then it closes the connection.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LoopbackServer.hpp"

namespace drovo::test {

class RawHttpServer {
public:
    // Writes the reply with send(); returning ends the connection.
    using Responder = std::function<void(const RecordedRequest& request, int socket)>;

    explicit RawHttpServer(Responder responder);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int port() const;
    std::string url(const std::string& path) const;
    std::vector<RecordedRequest> requests() const;

    // Sends all bytes; false when the peer went away.
    static bool sendAll(int socket, const std::string& bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo::test
