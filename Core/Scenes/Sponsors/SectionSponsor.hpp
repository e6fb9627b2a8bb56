#pragma once
// Where a sponsor shows: a screen area and one of its slots.
namespace drovo {

struct SectionSponsor {
    enum class Section { liveSimulator };
    enum class SubSection { main, secondary, extra };
};

} // namespace drovo
