#pragma once
// Cache policy of a URL request, with the platform's raw values 0-5.
#include <optional>

namespace http {

enum class CachePolicy : int {
    useProtocolCachePolicy = 0,
    reloadIgnoringLocalCacheData = 1,
    returnCacheDataElseLoad = 2,
    returnCacheDataDontLoad = 3,
    reloadIgnoringLocalAndRemoteCacheData = 4,
    reloadRevalidatingCacheData = 5,
};

constexpr int toRaw(CachePolicy policy) { return static_cast<int>(policy); }
constexpr std::optional<CachePolicy> cachePolicyFromRaw(int raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<CachePolicy>(raw);
}

} // namespace http
