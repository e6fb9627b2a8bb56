#include "KaveltaSDK/ContestPolicyPayload.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<ContestPolicyPayload> ContestPolicyPayload::fromJSON(std::string_view json) {
    return fnd::json::decode<ContestPolicyPayload>(json);
}

fnd::Result<ContestPolicyPayload> ContestPolicyPayload::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<ContestPolicyPayload>(value);
}

fnd::Value ContestPolicyPayload::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

std::string ContestPolicyPayload::toJSON() const {
    auto text = fnd::json::encode(*this);
    return text.isSuccess() ? text.value() : std::string();
}

} // namespace kavelta
