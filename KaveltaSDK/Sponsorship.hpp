#pragma once
// The sponsoring of a quiz. The two colours (hexadecimal texts) style the
// floating button; the rest is carried.
#include <cstdint>
#include <optional>
#include <string>

#include "KaveltaSDK/Media.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT Sponsorship {
    std::int64_t id = 0;
    std::string sponsor;
    std::string campaign;
    std::optional<Media> media;
    std::optional<std::string> primaryColor;
    std::optional<std::string> secondaryColor;
    std::optional<std::string> accentColor;
    std::optional<std::string> urlCta;

    bool operator==(const Sponsorship&) const = default;

    // Lenient, key by key; only a value that is not an object fails.
    static fnd::Result<Sponsorship> fromValue(const fnd::Value& value);
    fnd::Value toValue() const;
};

} // namespace kavelta
