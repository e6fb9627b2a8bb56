#pragma once
// One slot of a bench's role sequence on the bench-rules sheet: the role's
// code and its colour (goalkeeper, defender, midfielder and striker coloured,
// every other role clear).
#include <string>

#include "Platform/UI/Color.hpp"

namespace drovo {

struct SetLineupBenchInfoCellViewModel {
    ui::Color color;
    std::string role;

    bool operator==(const SetLineupBenchInfoCellViewModel&) const = default;
};

} // namespace drovo
