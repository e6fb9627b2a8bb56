/*
 * Carries the title, bounds and handle positions that a range view copies into its slider.
 */
#pragma once
#include <string>

namespace drovo {

struct PlayersListFilterRangeViewModel {
    std::string title;
    float minRange = 0;
    float maxRange = 0;
    float selectedMinimum = 0;
    float selectedMaximum = 0;
    bool operator==(const PlayersListFilterRangeViewModel&) const = default;
};

} // namespace drovo
