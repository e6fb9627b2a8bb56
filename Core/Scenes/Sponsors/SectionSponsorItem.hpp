#pragma once
// A sponsor placement as the screens that show one receive it: its small
// (phone) and large pictures, each for the light and the dark appearance.
#include <optional>

#include "Core/Model/RemoteImage.hpp"

namespace drovo {

struct SectionSponsorItem {
    std::optional<RemoteImage> imageSmall;
    std::optional<RemoteImage> imageLarge;
    bool operator==(const SectionSponsorItem&) const = default;
};

} // namespace drovo
