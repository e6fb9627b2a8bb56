/*
 * Holds what one row of the medical list shows: two texts and the player's badges, compared by
 * value.
 */
#pragma once
#include <string>

#include "Core/Scenes/ProbableLineups/Medical/MedicalPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"

namespace drovo {

struct MedicalListCellViewModel {
    std::string title;
    std::string message;
    MedicalPlayerViewModel medicalPlayerViewModel;
    bool operator==(const MedicalListCellViewModel&) const = default;
};

} // namespace drovo
