#pragma once
// A pair of picture addresses, for the light and the dark appearance
// ("light", "dark"), held by the sponsor placements. A missing key or null is
// no address; a present value must be a text that forms a URL. Only present
// addresses are written.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoder.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT RemoteImage {
    std::optional<fnd::URL> light;
    std::optional<fnd::URL> dark;

    // From the stored sponsor image's texts: a missing, empty or malformed text is no address.
    static RemoteImage fromStored(const std::optional<std::string>& light, const std::optional<std::string>& dark);

    bool operator==(const RemoteImage& other) const;
    std::size_t hash() const;
};

} // namespace drovo

template <>
struct std::hash<drovo::RemoteImage> {
    std::size_t operator()(const drovo::RemoteImage& image) const { return image.hash(); }
};

namespace fnd::json {

// Written by hand: a URL has no empty value for the field tables to decode into.
template <>
struct CORE_EXPORT Coder<drovo::RemoteImage> {
    static bool decode(const Value& v, drovo::RemoteImage& out, Decoder& d);
    static void encode(const drovo::RemoteImage& x, Encoder& e);
};

} // namespace fnd::json
