#pragma once
// Status and header fields of an HTTP reply.
#include <optional>
#include <string>

#include "HttpExport.hpp"
#include "Platform/Http/HeaderFields.hpp"

namespace http {

class HTTP_EXPORT HTTPURLResponse {
public:
    HTTPURLResponse() = default;
    HTTPURLResponse(std::string url, int statusCode, HeaderFields headerFields)
        : url_(std::move(url)), statusCode_(statusCode), headerFields_(std::move(headerFields)) {}

    // The URL that answered (after redirects).
    const std::string& url() const { return url_; }
    int statusCode() const { return statusCode_; }
    const HeaderFields& allHeaderFields() const { return headerFields_; }
    std::optional<std::string> value(const std::string& field) const { return headerFields_.value(field); }
    // The media type of "Content-Type" in lower case, without parameters.
    std::optional<std::string> mimeType() const;

    bool operator==(const HTTPURLResponse& other) const = default;

private:
    std::string url_;
    int statusCode_ = 0;
    HeaderFields headerFields_;
};

} // namespace http
