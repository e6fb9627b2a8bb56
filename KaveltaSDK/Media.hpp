#pragma once
// A media item of a quiz, its reward or its sponsor; carried to the page and the host.
#include <cstdint>
#include <string>
#include <string_view>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT Media {
    std::int64_t id = 0;
    std::string url;
    std::string tag;

    bool operator==(const Media&) const = default;

    // Lenient, key by key (a missing or mistyped member takes its default);
    // only a value that is not an object fails.
    static fnd::Result<Media> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
