#pragma once
// Settings of a URL session.
#include <memory>

namespace http {

class URLCache;

struct URLSessionConfiguration {
    // Where replies are stored and looked up; none for no caching.
    std::shared_ptr<URLCache> urlCache;
    // Simultaneous connections to one host.
    long httpMaximumConnectionsPerHost = 6;

    static URLSessionConfiguration defaultConfiguration() { return {}; }
};

} // namespace http
