#pragma once
// The request record the client sends: URL, method, header fields, body,
// cache policy and an idle time-out.
#include <optional>
#include <string>

#include "HttpExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Http/Bytes.hpp"
#include "Platform/Http/CachePolicy.hpp"
#include "Platform/Http/HTTPMethod.hpp"
#include "Platform/Http/HeaderFields.hpp"

namespace http {

class HTTP_EXPORT URLRequest {
public:
    static constexpr double defaultTimeoutInterval = 60.0;

    URLRequest() = default;
    explicit URLRequest(fnd::URL url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                        double timeoutInterval = defaultTimeoutInterval);

    // None only for a request made without one; the transport rejects it.
    const std::optional<fnd::URL>& url() const { return url_; }
    void setURL(std::optional<fnd::URL> url) { url_ = std::move(url); }
    // The URL's text, empty when there is none.
    std::string urlString() const { return url_ ? url_->absoluteString() : std::string(); }

    // Upper-case method name; GET until set.
    const std::string& httpMethod() const { return method_; }
    void setHTTPMethod(std::string method) { method_ = std::move(method); }
    void setHTTPMethod(HTTPMethod method) { method_ = std::string(toRaw(method)); }

    const HeaderFields& allHTTPHeaderFields() const { return headers_; }
    std::optional<std::string> value(const std::string& field) const { return headers_.value(field); }
    // Setting a field already present replaces its value.
    void setValue(std::string value, const std::string& field) { headers_.set(field, std::move(value)); }
    void removeValue(const std::string& field) { headers_.remove(field); }

    // Sent with any method, GET and DELETE included. An empty body is still a body.
    const std::optional<Bytes>& httpBody() const { return body_; }
    void setHTTPBody(std::optional<Bytes> body) { body_ = std::move(body); }

    CachePolicy cachePolicy() const { return cachePolicy_; }
    void setCachePolicy(CachePolicy policy) { cachePolicy_ = policy; }

    // Seconds the transfer may stay without any activity before it fails
    // with "timed out" (not a limit on the whole transfer).
    double timeoutInterval() const { return timeoutInterval_; }
    void setTimeoutInterval(double seconds) { timeoutInterval_ = seconds; }

    bool operator==(const URLRequest& other) const = default;

private:
    std::optional<fnd::URL> url_;
    std::string method_ = "GET";
    HeaderFields headers_;
    std::optional<Bytes> body_;
    CachePolicy cachePolicy_ = CachePolicy::useProtocolCachePolicy;
    double timeoutInterval_ = defaultTimeoutInterval;
};

} // namespace http
