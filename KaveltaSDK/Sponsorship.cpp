#include "KaveltaSDK/Sponsorship.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<Sponsorship> Sponsorship::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<Sponsorship>(value, detail::quizRecordReader());
}

fnd::Value Sponsorship::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
