/*
 * Builds the canonical JSON text of a sponsor item and derives its identifier and hash from it,
 * besides choosing a picture address and logging analytics tags. Small writers append strings,
 * images and taps to one output string in a fixed key order. Since the identifier digests that
 * exact text, the order, escaping and null rules together decide which items count as the same.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"

#include <cstdio>

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

namespace {

// One canonical writer for the identifier: keys are written in sorted order by
// the callers, texts escape only what JSON requires ("/" and non-ASCII stay as
// they are), no blanks anywhere.
void sponsorJsonString(std::string& out, const std::string& text) {
    out += '"';
    // Unsigned on purpose: the UTF-8 byte 0xC3 is 195 here and is copied as it is, whereas a
    // signed char would make it negative and send it into the control character branch.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void sponsorJsonImage(std::string& out, const std::optional<RemoteImage>& image) {
    if (!image) {
        out += "null";
        return;
    }
    // Only present addresses are written, as the image's own JSON form does.
    out += '{';
    bool first = true;
    // Dark comes before light to keep the keys sorted. The pairs hold pointers, so the addresses
    // are not copied. An image with neither address gives {}, which stays distinct from the null
    // of a missing image.
    for (auto [key, address] : {std::pair{"dark", &image->dark}, std::pair{"light", &image->light}}) {
        if (!*address) continue;
        if (!first) out += ',';
        first = false;
        sponsorJsonString(out, key);
        out += ':';
        sponsorJsonString(out, (*address)->absoluteString());
    }
    out += '}';
}

void sponsorJsonTap(std::string& out, const std::optional<SectionSponsorItemTap>& tap) {
    if (!tap) {
        out += "null";
        return;
    }
    // The tag and the flag are written in every tap; absent link, route and route data are left
    // out entirely rather than written as null.
    out += "{\"analyticsTag\":";
    sponsorJsonString(out, tap->analyticsTag);
    out += ",\"hideOnClick\":";
    out += tap->hideOnClick ? "true" : "false";
    if (tap->link) {
        out += ",\"link\":";
        sponsorJsonString(out, tap->link->absoluteString());
    }
    if (tap->route) {
        out += ",\"route\":";
        sponsorJsonString(out, toRaw(*tap->route));
    }
    if (tap->routeData) {
        out += ",\"routeData\":{";
        bool first = true;
        for (const auto& [key, value] : *tap->routeData) { // a std::map: sorted already
            if (!first) out += ',';
            first = false;
            sponsorJsonString(out, key);
            out += ':';
            sponsorJsonString(out, value);
        }
        out += '}';
    }
    out += '}';
}

// Mixes the value with the running seed, so the order of feeding matters; unsigned overflow simply
// wraps.
void sponsorHashFeed(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

} // namespace

std::optional<fnd::URL> SectionSponsorItem::imageURL(ui::UserInterfaceIdiom idiom) const {
    const auto& image = idiom == ui::UserInterfaceIdiom::phone ? imageSmall : imageLarge;
    if (!image) return std::nullopt;
    return image->light;
}

std::optional<fnd::URL> SectionSponsorItem::imageURL() const {
    auto window = ui::Application::shared().keyWindow();
    return imageURL(window ? window->windowTraits().userInterfaceIdiom : ui::UserInterfaceIdiom::phone);
}

// The literal keys must stay in sorted order, and any change to this text, even a blank, changes
// the identifiers derived from it.
std::string SectionSponsorItem::jsonText() const {
    std::string out = "{\"analyticsTag\":";
    if (analyticsTag) sponsorJsonString(out, *analyticsTag);
    else out += "null";
    out += ",\"imageLarge\":";
    sponsorJsonImage(out, imageLarge);
    out += ",\"imageSmall\":";
    sponsorJsonImage(out, imageSmall);
    out += ",\"sponsorId\":";
    out += sponsorId ? std::to_string(*sponsorId) : std::string("null");
    out += ",\"tap\":";
    sponsorJsonTap(out, tap);
    out += ",\"textInfo\":";
    if (textInfo) {
        out += "{\"text\":";
        sponsorJsonString(out, textInfo->text);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
    return out;
}

std::string SectionSponsorItem::identifier() const { return fnd::hexString(fnd::Digest::md5(jsonText())); }

// Covers the colours that the JSON text omits, but reads only their light variant; items differing
// just in dark colours share a hash and are told apart by equality.
std::size_t SectionSponsorItem::hash() const {
    std::size_t seed = std::hash<std::string>{}(jsonText());
    for (const auto& c : colors) {
        auto rgba = c.light();
        // Different colours can give one sum: red 1 with alpha 1 makes 9, and so does green 0.5
        // with alpha 1. Such collisions cost only an extra comparison.
        sponsorHashFeed(seed, std::hash<double>{}(rgba.red + 2 * rgba.green + 4 * rgba.blue + 8 * rgba.alpha));
    }
    if (textInfo) sponsorHashFeed(seed, std::hash<double>{}(textInfo->color.light().red + textInfo->color.light().green));
    return seed;
}

// A missing tag logs nothing, so callers can pass an item's optional tag straight on.
void logSponsorTag(const std::optional<std::string>& tag) {
    if (!tag) return;
    FirebaseAnalyticsManager::shared().logEvent(*tag);
}

} // namespace drovo
