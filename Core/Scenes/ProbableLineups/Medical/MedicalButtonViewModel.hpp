/*
 * Carries the three colours of one filter button, compared by value as a whole.
 */
#pragma once
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MedicalButtonViewModel {
    ui::Color buttonBackgroundColor, buttonTitleColor, buttonBorderColor;
    bool operator==(const MedicalButtonViewModel&) const = default;
};

} // namespace drovo
