#pragma once
// Endpoints of the markets back-end: the markets host followed by "market/"
// as base address, the markets header set ("app_key", "Authorization") and
// ErrorItem as the body of failed replies.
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
};

template <class Derived, NetworkResponseProtocol Response>
class MarketsService : public NetworkService<Derived, Response> {
public:
    using ErrorResponseType = ErrorItem;

    // A non-empty value replaces the stored bearer token.
    std::string jwt() const { return {}; }

    std::string baseURL() const { return MarketsServiceDefaults::baseURL(); }
    NetworkHeaders headers() const { return MarketsServiceDefaults::headers(this->self().jwt()); }
};

} // namespace drovo
