/*
 * Builds a request from three values; method, headers and body keep their defaults.
 */
#include "Platform/Http/URLRequest.hpp"

namespace http {

URLRequest::URLRequest(fnd::URL url, CachePolicy cachePolicy, double timeoutInterval)
    : url_(std::move(url)), cachePolicy_(cachePolicy), timeoutInterval_(timeoutInterval) {}

} // namespace http
