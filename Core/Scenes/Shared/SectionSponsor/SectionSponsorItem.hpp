#pragma once
// A sponsor placement as the screens that show one receive it: its small
// (phone) and large pictures, each for the light and the dark appearance, its
// view tag, its tap, colours and text, and the shirt sponsor whose wearers
// alone get it. Values; copies are independent.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Model/AppRoute.hpp"
#include "Core/Model/Media/RemoteImage.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

struct CORE_EXPORT SectionSponsorItemTextInfo {
    std::string text;
    ui::Color color;
    bool operator==(const SectionSponsorItemTextInfo&) const = default;
};

struct CORE_EXPORT SectionSponsorItemTap {
    // The analytics event logged on a tap.
    std::string analyticsTag;
    // Placeholders already filled in.
    std::optional<fnd::URL> link;
    bool hideOnClick = false;
    std::optional<AppRoute> route;
    // The external-application route reads "app_url".
    std::optional<std::map<std::string, std::string>> routeData;
    bool operator==(const SectionSponsorItemTap&) const = default;
};

struct CORE_EXPORT SectionSponsorItem {
    // The pictures first: most screens care for nothing else.
    SectionSponsorItem(std::optional<RemoteImage> small = std::nullopt, std::optional<RemoteImage> large = std::nullopt)
        : imageSmall(std::move(small)), imageLarge(std::move(large)) {}

    std::optional<RemoteImage> imageSmall;
    std::optional<RemoteImage> imageLarge;
    // The analytics event logged once the item is shown.
    std::optional<std::string> analyticsTag;
    std::optional<SectionSponsorItemTap> tap;
    std::vector<ui::Color> colors;
    std::optional<SectionSponsorItemTextInfo> textInfo;
    // Only for users whose team wears this shirt sponsor; none: for everybody.
    std::optional<std::int64_t> sponsorId;

    // The light picture for the idiom: the small one on phones, the large one
    // on every other device; no fallback to the other size or appearance.
    std::optional<fnd::URL> imageURL(ui::UserInterfaceIdiom idiom) const;
    // The same for the idiom of the key window (a phone without one).
    std::optional<fnd::URL> imageURL() const;

    // The JSON form: sorted keys, no blanks, "/" unescaped, UTF-8 as it is,
    // null for an absent value; colours and the text's colour are not written.
    std::string jsonText() const;
    // Lower-case hexadecimal MD5 of the JSON form: items that differ only in
    // their colours share it.
    std::string identifier() const;

    bool operator==(const SectionSponsorItem&) const = default;
    std::size_t hash() const;
};

// The analytics tags of a placement: the view tag once it is shown, the tap tag after its tap.
CORE_EXPORT void logSponsorTag(const std::optional<std::string>& tag);

} // namespace drovo

template <>
struct std::hash<drovo::SectionSponsorItem> {
    std::size_t operator()(const drovo::SectionSponsorItem& item) const { return item.hash(); }
};
