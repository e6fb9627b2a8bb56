#include "KaveltaSDK/Contest.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<Contest> Contest::fromValue(const fnd::Value& value) {
    return fnd::json::decodeValue<Contest>(value, fnd::json::ReaderOptions::strict());
}

fnd::Value Contest::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
