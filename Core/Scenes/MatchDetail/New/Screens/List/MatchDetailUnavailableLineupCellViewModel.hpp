#pragma once
#include <functional>
#include <string>

#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailUnavailableLineupCellViewModel {
    std::string message{};
    ui::Color backgroundColor{};
    // All four corners at radius 20, or square.
    bool roundedCorners = false;
    // Set: the message tells a failure and the row offers a retry that calls it.
    std::function<void()> retry{};
};

} // namespace drovo
