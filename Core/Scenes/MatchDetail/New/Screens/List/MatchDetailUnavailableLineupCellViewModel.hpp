#pragma once
#include <string>

#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailUnavailableLineupCellViewModel {
    std::string message{};
    ui::Color backgroundColor{};
    // All four corners at radius 20, or square.
    bool roundedCorners = false;
};

} // namespace drovo
