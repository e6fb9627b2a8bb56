#include "KaveltaSDK/Reward.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<Reward> Reward::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<Reward>(value, detail::quizRecordReader());
}

fnd::Value Reward::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
