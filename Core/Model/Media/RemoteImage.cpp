/*
 * Builds, compares, hashes and codes a light and dark pair of image addresses, either of which may
 * be missing. Stored texts and JSON differ in strictness: a stored text that is no URL simply
 * leaves its address empty, while the same text in JSON fails the decoding. Equality and hashing
 * both work on the absolute address text, so equal images have equal hashes.
 */
#include "Core/Model/Media/RemoteImage.hpp"

#include "Platform/Foundation/CodingPath.hpp"

namespace drovo {

namespace {

bool sameAddress(const std::optional<fnd::URL>& a, const std::optional<fnd::URL>& b) {
    // Two missing addresses are equal; a missing one never equals a present one.
    if (!a || !b) return !a && !b;
    return a->absoluteString() == b->absoluteString();
}

std::optional<fnd::URL> remoteImageAddress(const std::optional<std::string>& text) {
    return fnd::URL::fromString(text.value_or(""));
}

} // namespace

RemoteImage RemoteImage::fromStored(const std::optional<std::string>& light, const std::optional<std::string>& dark) {
    return {remoteImageAddress(light), remoteImageAddress(dark)};
}

bool RemoteImage::operator==(const RemoteImage& other) const {
    return sameAddress(light, other.light) && sameAddress(dark, other.dark);
}

std::size_t RemoteImage::hash() const {
    std::size_t seed = 0;
    auto feed = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    for (const auto* address : {&light, &dark}) {
        // The presence mark keeps the positions distinct: a light-only image feeds 1, its text, 0,
        // and a dark-only one feeds 0, 1, its text.
        feed(address->has_value() ? 1 : 0);
        if (*address) feed(std::hash<std::string>{}((*address)->absoluteString()));
    }
    return seed;
}

} // namespace drovo

namespace fnd::json {

bool Coder<drovo::RemoteImage>::decode(const Value& v, drovo::RemoteImage& out, Decoder& d) {
    const auto* object = v.asObject();
    if (!object) return d.typeMismatch("an object", v);
    // Clears both addresses first, so a key that is absent or null ends as none whatever out held
    // before. If "dark" fails, "light" may already be set.
    out = {};
    for (auto [key, slot] : {std::pair{"light", &out.light}, std::pair{"dark", &out.dark}}) {
        auto it = object->find(key);
        if (it == object->end() || it->second.isNull()) continue;
        CodingPathGuard guard(d.path(), std::string_view(key));
        const auto* text = it->second.asString();
        if (!text) return d.typeMismatch("a text", it->second);
        *slot = URL::fromString(*text);
        if (!*slot) return d.dataCorrupted("Invalid URL string.");
    }
    return true;
}

void Coder<drovo::RemoteImage>::encode(const drovo::RemoteImage& x, Encoder& e) {
    e.beginObject();
    for (auto [key, slot] : {std::pair{"light", &x.light}, std::pair{"dark", &x.dark}}) {
        if (!*slot) continue;
        e.writeKey(key);
        e.writeString((*slot)->absoluteString());
    }
    e.endObject();
}

} // namespace fnd::json
