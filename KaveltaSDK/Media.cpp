#include "KaveltaSDK/Media.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<Media> Media::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<Media>(value, detail::quizRecordReader());
}

fnd::Value Media::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
