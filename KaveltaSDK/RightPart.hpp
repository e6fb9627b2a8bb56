#pragma once
// The remote part of the token-signing secret, as the content host serves it.
#include <optional>
#include <string>
#include <string_view>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT RightPart {
    std::optional<std::string> k;

    bool operator==(const RightPart&) const = default;

    // An object; "k", when present, must be a text.
    static fnd::Result<RightPart> fromJSON(std::string_view json);
    fnd::Value toValue() const;
};

} // namespace kavelta
