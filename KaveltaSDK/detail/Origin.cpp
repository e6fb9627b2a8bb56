/*
 * Compares web addresses by origin, ignoring letter case and filling in the port implied by http
 * or https, and applies this to the configured quiz host. Path and query play no part.
 */
#include "KaveltaSDK/detail/Origin.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "KaveltaSDK/EnvironmentsManager.hpp"

namespace kavelta::detail {

namespace {
std::string originLower(std::string text) {
    // The unsigned parameter matters: `tolower` is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<int> originPort(const fnd::URL& url, const std::string& scheme) {
    if (auto port = url.port()) return port;
    if (scheme == "https") return 443;
    if (scheme == "http") return 80;
    return std::nullopt;
}
} // namespace

bool sameOrigin(const fnd::URL& a, const fnd::URL& b) {
    auto schemeA = a.scheme(), schemeB = b.scheme();
    auto hostA = a.host(), hostB = b.host();
    if (!schemeA || !schemeB || !hostA || !hostB) return false;
    std::string sa = originLower(*schemeA), sb = originLower(*schemeB);
    return sa == sb && originLower(*hostA) == originLower(*hostB) && originPort(a, sa) == originPort(b, sb);
}

bool isOnQuizWebHost(const fnd::URL& address) {
    auto host = fnd::URL::fromString(EnvironmentsManager::shared()->webUrl());
    // A configured address that does not parse matches nothing.
    return host && sameOrigin(address, *host);
}

} // namespace kavelta::detail
