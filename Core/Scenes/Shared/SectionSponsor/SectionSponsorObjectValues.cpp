/*
 * Converts stored sponsor objects into plain values for the screens. `sectionSponsor` walks the
 * three stored lists and builds each item through `sponsorItem`, which in turn converts its tap,
 * images, colours and text. Tap links pass through placeholder expansion before they become URLs,
 * so a converted tap carries the user data of the moment it was read.
 */
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorObjectValues.hpp"

#include "Core/Manager/UserTargeting.hpp"
#include "Core/Persistence/Objects/SectionsSponsorObject.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"

namespace drovo {

namespace {

// The search resumes behind the inserted value, so a value that contains the placeholder cannot
// loop forever. In "a[user_id]b" with the value "x7" the match is at 1 and the next search starts
// at 3.
void sponsorReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A value that cannot be encoded becomes empty text, which still removes the placeholder.
std::string sponsorQueryValue(const std::string& value) {
    return fnd::PercentEncoding::encode(value, fnd::PercentEncoding::Allowed::queryItem).value_or("");
}

std::optional<fnd::URL> sponsorAddress(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return fnd::URL::fromString(*text);
}

} // namespace

SectionSponsor::Section sponsorSection(const SectionsSponsorObject& object) {
    return SectionSponsor::sectionFromRaw(object.sectionId()).value_or(SectionSponsor::Section::undocumented);
}

SectionSponsor sectionSponsor(const SectionsSponsorObject& object) {
    SectionSponsor out;
    out.section = sponsorSection(object);
    // Each stored list is paired with its target, so all three share one loop; null entries are
    // skipped and the stored order is kept.
    for (auto [stored, values] : {std::pair{&object.main, &out.main}, std::pair{&object.secondary, &out.secondary},
                                  std::pair{&object.extras, &out.extras}})
        for (const auto& item : stored->get())
            if (item) values->push_back(sponsorItem(*item));
    return out;
}

SectionSponsorItem sponsorItem(const SectionSponsorObject& object) {
    SectionSponsorItem item;
    item.analyticsTag = object.anTagView();
    if (auto tap = object.tap()) item.tap = sponsorTap(*tap);
    for (const auto& text : object.colors()) item.colors.push_back(colorFromHex(text, 1));
    if (auto image = object.imageSmall()) item.imageSmall = remoteImage(*image);
    if (auto image = object.imageLarge()) item.imageLarge = remoteImage(*image);
    if (auto text = object.textInfo()) item.textInfo = SectionSponsorItemTextInfo{text->text(), colorFromHex(text->color(), 1)};
    item.sponsorId = object.sponsorId();
    return item;
}

SectionSponsorItemTap sponsorTap(const SectionSponsorItemTapObject& object) {
    SectionSponsorItemTap tap;
    tap.analyticsTag = object.key();
    // Expansion comes first because the parsed URL must hold the final values, not the bracketed
    // placeholders.
    tap.link = sponsorAddress(expandPlaceholders(object.link()));
    tap.hideOnClick = object.hideOnClick();
    tap.route = appRouteFromRaw(object.routeType());
    tap.routeData = routeDataDictionary(object);
    return tap;
}

std::map<std::string, std::string> routeDataDictionary(const SectionSponsorItemTapObject& object) { return object.routeData(); }

RemoteImage remoteImage(const SectionSponsorImageObject& object) {
    // The light address goes first; both have the same type, so a swap would compile unnoticed.
    return {sponsorAddress(object.light()), sponsorAddress(object.dark())};
}

std::string expandPlaceholders(const std::string& text) {
    std::string out = text;
    constexpr std::string_view userPlaceholder = "[user_id]";
    constexpr std::string_view clubPlaceholder = "[favourite_team]";
    // The key is looked up only when its placeholder occurs, and once, so repeated placeholders
    // get the same value.
    if (out.find(userPlaceholder) != std::string::npos)
        sponsorReplaceAll(out, userPlaceholder, sponsorQueryValue(userTargetingKey()));
    // A club called "Red Star" turns "?c=[favourite_team]" into "?c=Red%20Star".
    if (out.find(clubPlaceholder) != std::string::npos)
        if (auto club = favouriteClubName()) sponsorReplaceAll(out, clubPlaceholder, sponsorQueryValue(*club));
    return out;
}

} // namespace drovo
