#pragma once
// The sponsor of one slot of a screen area, or none when the slot has none.
// Each call may move the slot's rotation on, so a screen asks once per display.
#include <optional>

#include "Core/Scenes/Sponsors/SectionSponsor.hpp"
#include "Core/Scenes/Sponsors/SectionSponsorItem.hpp"

namespace drovo {

class SectionSponsorGetSponsorItemUseCase {
public:
    virtual ~SectionSponsorGetSponsorItemUseCase() = default;
    virtual std::optional<SectionSponsorItem> execute(SectionSponsor::Section section,
                                                      SectionSponsor::SubSection subSection) = 0;
};

} // namespace drovo
