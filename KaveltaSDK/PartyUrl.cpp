#include "KaveltaSDK/PartyUrl.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<PartyUrl> PartyUrl::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<PartyUrl>(value, detail::quizRecordReader());
}

fnd::Value PartyUrl::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
