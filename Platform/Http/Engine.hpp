#pragma once
// The transfer engine behind the clients: one network thread drives every
// transfer of a curl multi handle, so requests in flight cost no thread each.
// Internal to the library.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Http/Bytes.hpp"
#include "Platform/Http/HTTPURLResponse.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http::detail {

struct TransferOutcome {
    // Its header fields wait in `headerLines`, as received, until
    // readHeaderLines: the caller's queue reads them, not the network thread,
    // which every transfer shares.
    std::optional<HTTPURLResponse> response;
    std::string headerLines;
    std::optional<Bytes> data;
    std::optional<std::filesystem::path> file;
    std::optional<fnd::Error> error;
};

// Puts the header lines into the response's fields.
void readHeaderLines(TransferOutcome& outcome);
// "Name: value" lines, each ended by a line feed (a carriage return before it
// is dropped); lines without a name are skipped, repeated names joined.
HeaderFields parseHeaderLines(std::string_view lines);

// Where the request body comes from when it is not the request's own body.
struct FileBody {
    std::filesystem::path path;
    std::uint64_t size = 0;
};

struct TransferOrder {
    URLRequest request;
    std::optional<FileBody> fileBody;
    // When set, the body goes to this file (written beside it, then renamed).
    std::optional<std::filesystem::path> downloadTo;
    // Bytes sent so far and the body size; on the network thread.
    std::function<void(std::uint64_t sent, std::uint64_t total)> uploadProgress;
    // Called at most once, on the network thread. Never for a cancelled transfer.
    std::function<void(TransferOutcome)> completion;
};

class Engine {
public:
    struct Options {
        // 0: no limit.
        long maxConnectionsPerHost = 0;
        // A reply whose header block is larger fails as a bad server response.
        std::size_t maxHeaderBytes = 256 * 1024;
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Starts the transfer on the network thread; returns its identifier.
    // Requests that cannot be sent complete with an error, never inline.
    std::uint64_t start(TransferOrder order);
    // Stops the transfer; its completion is not called afterwards.
    void cancel(std::uint64_t id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace http::detail
