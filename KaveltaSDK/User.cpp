#include "KaveltaSDK/User.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<User> User::fromValue(const fnd::Value& value) { return fnd::json::decodeValue<User>(value); }

fnd::Result<User> User::fromJSON(std::string_view json) { return fnd::json::decode<User>(json); }

fnd::Value User::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

std::string User::toJSON() const {
    auto text = fnd::json::encode(*this);
    return text.isSuccess() ? text.value() : std::string();
}

std::optional<User> User::parseUserFromPayload(const fnd::Value::Object& messagePayload) {
    auto entry = messagePayload.find("user");
    if (entry == messagePayload.end()) return std::nullopt;
    const std::string* text = entry->second.asString();
    if (!text || text->empty()) return std::nullopt;
    auto user = fromJSON(*text);
    if (user.isFailure()) return std::nullopt;
    return user.value();
}

} // namespace kavelta
