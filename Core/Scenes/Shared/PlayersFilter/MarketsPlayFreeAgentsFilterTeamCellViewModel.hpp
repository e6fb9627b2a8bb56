#pragma once
// A club's or championship's badge chip.
#include <cstdint>
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayFreeAgentsFilterTeamCellViewModel {
    std::int64_t id = 0;
    std::string imageURL;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    bool operator==(const MarketsPlayFreeAgentsFilterTeamCellViewModel&) const = default;
};

} // namespace drovo
