#pragma once
// The stored sponsor configuration as the screens read it.
#include <cstdint>
#include <optional>
#include <utility>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"

namespace drovo {

class SectionSponsorRepository {
public:
    virtual ~SectionSponsorRepository() = default;
    // The item at exactly that position of the slot (none: 0); nothing out of range.
    virtual std::optional<SectionSponsorItem> sponsorItem(SectionSponsor::Section section, SectionSponsor::SubSection subSection,
                                                          std::optional<std::int64_t> index) const = 0;
    // Among the slot's items for everybody or for wearers of `teamSponsorId`:
    // the one at the position (none: 0), or the first when the position is out
    // of range, with the position used; nothing when no item is left.
    virtual std::optional<std::pair<std::int64_t, SectionSponsorItem>> rotatingSponsorItem(
        SectionSponsor::Section section, SectionSponsor::SubSection subSection, std::int64_t teamSponsorId,
        std::optional<std::int64_t> index) const = 0;
};

} // namespace drovo
