#pragma once
// The quiz service's view of the user: the login's answer, the page's user
// update and part of the page's payload. Every member is optional and written
// only when present.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT User {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<std::string> surname;
    std::optional<std::string> username;
    std::optional<std::string> cf;
    std::optional<bool> need_cf;
    // The user's identifier in the host's system.
    std::optional<std::string> external_id;

    bool operator==(const User&) const = default;

    // Strict: a value that is not an object, or a member of the wrong type, fails.
    static fnd::Result<User> fromValue(const fnd::Value& value);
    static fnd::Result<User> fromJSON(std::string_view json);
    fnd::Value toValue() const;
    // Compact JSON.
    std::string toJSON() const;

    // The user under "user" of a script message's payload: a non-empty text
    // holding a User's JSON; none otherwise.
    static std::optional<User> parseUserFromPayload(const fnd::Value::Object& messagePayload);
};

} // namespace kavelta
