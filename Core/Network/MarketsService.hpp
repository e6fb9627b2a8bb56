#pragma once
// Endpoints of the markets back-end: the markets host followed by "market/"
// as base address, the markets header set ("app_key", "Authorization") and
// ErrorItem as the body of failed replies.
#include <optional>
#include <string>

#include "Core/Network/ErrorItem.hpp"
#include "Core/Network/NetworkService.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsServiceDefaults {
public:
    MarketsServiceDefaults() = delete;
    // The "host_microservices" entry as it is (an empty one included) + "market/".
    static std::string baseURL();
    // "app_key" always; "Authorization" = "Bearer " + the service's token when
    // not empty, else + the stored login's (also when empty); left out
    // without a stored login.
    static NetworkHeaders headers(const std::string& jwt);
    // A path segment (before any "?") that is "." or "..".
    static bool hasDotSegment(const std::string& path);
    // "URL not valid: " + the URL, code 404, for such a path; else none.
    static std::optional<fnd::Error> pathError(const std::string& path, const std::string& url);
};

template <class Derived, NetworkResponseProtocol Response>
class MarketsService : public NetworkService<Derived, Response> {
public:
    using ErrorResponseType = ErrorItem;

    // A non-empty value replaces the stored bearer token.
    std::string jwt() const { return {}; }

    std::string baseURL() const { return MarketsServiceDefaults::baseURL(); }
    NetworkHeaders headers() const { return MarketsServiceDefaults::headers(this->self().jwt()); }
    // Changes (POST, PUT, DELETE) send no stored "state", and their replies
    // are neither stored nor ever answered from a stored body.
    bool usesStoredReplies() const { return this->self().method() == http::HTTPMethod::get; }
    // A "." or ".." segment would reach another endpoint: refused unsent.
    std::optional<fnd::Error> buildError() const {
        return MarketsServiceDefaults::pathError(this->self().path(), this->self().url());
    }
};

} // namespace drovo
