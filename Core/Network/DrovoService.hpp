#pragma once
// Endpoints of the main back-end: the main host as base address and the main
// header set ("app_key", "user_token", "lega_token").
#include <functional>
#include <string>

#include "Core/Network/NetworkService.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT DrovoServiceDefaults {
public:
    DrovoServiceDefaults() = delete;
    // ConfigurationValues' main host ("host", else BASE_HOST, else "").
    static std::string baseURL();
    // "app_key" always; "user_token" when the session has a token;
    // "lega_token" = the service's token when not empty, else the stored
    // login's (also when empty); left out without a stored login.
    static NetworkHeaders headers(const std::string& currentLeagueToken);
    // Where the session's user token comes from: the session manager installs
    // itself when the library loads, so that this layer does not reach up to it.
    static void setUserTokenSource(std::function<std::string()> source);
};

template <class Derived, NetworkResponseProtocol Response>
class DrovoService : public NetworkService<Derived, Response> {
public:
    // A non-empty value replaces the stored league token.
    std::string currentLeagueToken() const { return {}; }

    std::string baseURL() const { return DrovoServiceDefaults::baseURL(); }
    NetworkHeaders headers() const { return DrovoServiceDefaults::headers(this->self().currentLeagueToken()); }
};

} // namespace drovo
