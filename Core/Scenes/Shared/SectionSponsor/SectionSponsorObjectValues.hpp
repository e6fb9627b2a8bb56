#pragma once
// The values the screens get from the stored sponsor configuration. Reading
// never fails: an unusable colour reads as the hex rule gives it (white for a
// text of another length), an unusable link or picture text as no address, an
// unknown route text as no route, an unknown section identifier as
// `undocumented`.
#include <map>
#include <string>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "CoreExport.hpp"

namespace drovo {

class SectionsSponsorObject;
class SectionSponsorObject;
class SectionSponsorItemTapObject;
class SectionSponsorImageObject;

// The section of a stored identifier: its case, or `undocumented`.
CORE_EXPORT SectionSponsor::Section sponsorSection(const SectionsSponsorObject& object);
CORE_EXPORT SectionSponsor sectionSponsor(const SectionsSponsorObject& object);
CORE_EXPORT SectionSponsorItem sponsorItem(const SectionSponsorObject& object);
// The link with its placeholders filled in afresh.
CORE_EXPORT SectionSponsorItemTap sponsorTap(const SectionSponsorItemTapObject& object);
CORE_EXPORT std::map<std::string, std::string> routeDataDictionary(const SectionSponsorItemTapObject& object);
CORE_EXPORT RemoteImage remoteImage(const SectionSponsorImageObject& object);

// "[user_id]" becomes the user key (one key for the whole text) and, with a
// current user profile, "[favourite_team]" the favourite club's name ("" when
// no stored club matches); without a profile it stays. Both are written as
// query values, so a blank becomes "%20" and the link stays a URL.
CORE_EXPORT std::string expandPlaceholders(const std::string& text);

} // namespace drovo
