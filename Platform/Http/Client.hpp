#pragma once
// The HTTP client: data requests, multipart uploads and downloads to a file,
// all driven by one network thread.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "HttpExport.hpp"
#include "Platform/Http/DataRequest.hpp"
#include "Platform/Http/MultipartFormData.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http {

namespace detail {
class Engine;
}

class HTTP_EXPORT Client {
public:
    // Forms larger than this are written to a temporary file and streamed.
    static constexpr std::uint64_t defaultEncodingMemoryThreshold = 10'000'000;

    struct Configuration {
        // Simultaneous connections to one host; 0 for no limit.
        long maxConnectionsPerHost = 0;
        // A reply whose header block is larger fails as a bad server response.
        std::size_t maxHeaderBytes = 256 * 1024;
    };

    // The process-wide default client.
    static Client& shared();

    Client();
    explicit Client(Configuration configuration);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Starts the request at once.
    std::shared_ptr<DataRequest> request(URLRequest request);

    // Sends the form as the body, in place of any body the request had, with
    // the form's content type. Encoding runs off the calling thread; an
    // encoding failure reaches the response callback. The reply's request
    // carries the encoded form as body, except for a form larger than the
    // threshold: that one is streamed from a temporary file and the reported
    // request has no body.
    std::shared_ptr<DataRequest> upload(MultipartFormData form, URLRequest request,
                                        std::uint64_t encodingMemoryThreshold = defaultEncodingMemoryThreshold);

    // Writes the body to the destination file (replaced only when the
    // transfer succeeds); the reply's fileURL names it.
    std::shared_ptr<DataRequest> download(URLRequest request, std::filesystem::path destination);

private:
    std::shared_ptr<detail::Engine> engine_;
};

} // namespace http
