#include "KaveltaSDK/RightPart.hpp"

#include "KaveltaSDK/detail/RecordFields.hpp"

namespace kavelta {

fnd::Result<RightPart> RightPart::fromJSON(std::string_view json) { return fnd::json::decode<RightPart>(json); }

fnd::Value RightPart::toValue() const {
    auto encoded = fnd::json::encodeValue(*this);
    return encoded.isSuccess() ? encoded.value() : fnd::Value(fnd::Value::Object{});
}

} // namespace kavelta
