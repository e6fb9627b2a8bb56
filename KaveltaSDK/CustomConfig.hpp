#pragma once
// One configuration entry of a quiz ("quiz_url_path_param", "join_quiz_cta",
// "floating_button_cta", ...). Each member is read on its own: a missing or
// mistyped one takes its default, so one bad member never spoils the entry.
#include <cstdint>
#include <string>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT CustomConfig {
    std::int64_t id = 0;
    std::string key;
    std::string value;
    std::string label;

    bool operator==(const CustomConfig&) const = default;

    // Only a value that is not an object fails.
    static fnd::Result<CustomConfig> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
