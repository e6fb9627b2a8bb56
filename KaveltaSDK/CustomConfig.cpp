#include "KaveltaSDK/CustomConfig.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<CustomConfig> CustomConfig::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<CustomConfig>(value, detail::quizRecordReader());
}

fnd::Value CustomConfig::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
