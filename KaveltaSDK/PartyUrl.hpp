#pragma once
// One link of a reward, by podium position.
#include <cstdint>
#include <string>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT PartyUrl {
    std::int64_t id = 0;
    std::int64_t rewardId = 0;
    std::string url;
    std::int64_t podiumOrder = 0;

    bool operator==(const PartyUrl&) const = default;

    // Lenient, key by key; only a value that is not an object fails.
    static fnd::Result<PartyUrl> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
