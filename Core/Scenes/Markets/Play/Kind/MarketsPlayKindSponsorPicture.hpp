#pragma once
// A popup's sponsor picture: whether there is one for the device, showing it
// (its view tag logged) and opening its link when it is tapped.
#include <optional>

#include "CoreExport.hpp"

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

struct SectionSponsorItem;

CORE_EXPORT bool marketsPlayHasSponsorPicture(const std::optional<SectionSponsorItem>& sponsor);
// Fetches the picture into `view` and logs its view tag; false when there is none.
CORE_EXPORT bool marketsPlayShowSponsorPicture(pictoran::DownloadableImageView& view,
                                               const std::optional<SectionSponsorItem>& sponsor);
// Opens the sponsor's link and logs its tap tag; nothing without a link.
CORE_EXPORT void marketsPlayOpenSponsor(const std::optional<SectionSponsorItem>& sponsor);

} // namespace drovo
