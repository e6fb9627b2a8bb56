#pragma once
// A role chip of the filter panels and of my roster: the role, its short
// text, whether it is chosen, and its colours.
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayFreeAgentsFilterRoleCellViewModel {
    MarketsPlayerRole role = MarketsPlayerRole::Portiere;
    std::string text;
    bool isSelected = false;
    ui::Color backgroundColor;
    ui::Color borderColor;
    ui::Color textColor;
    double containerAlpha = 1;
    bool operator==(const MarketsPlayFreeAgentsFilterRoleCellViewModel&) const = default;
};

} // namespace drovo
