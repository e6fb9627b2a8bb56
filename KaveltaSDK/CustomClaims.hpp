#pragma once
// The claims of the tokens the library signs: the host's user identifier and,
// when given, the username. No lifetime (no expiry, not-before or issued-at).
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace kavelta {

struct CustomClaims {
    std::string sub;
    std::optional<std::string> username;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("sub", &CustomClaims::sub), optional("username", &CustomClaims::username)};
    }
};

} // namespace kavelta
