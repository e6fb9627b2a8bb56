#pragma once
// One side's card: the empty one reads "Seleziona Calciatore".
#include <optional>
#include <string>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT DeployFormationComparatorPlayerViewModel {
    bool isEmpty = true;
    std::string name = "Seleziona Calciatore";
    std::string match;
    std::string imageURL;
    bool operator==(const DeployFormationComparatorPlayerViewModel&) const = default;
    static std::optional<DeployFormationComparatorPlayerViewModel> make(const std::optional<FormationPlayer>& player);
};

} // namespace drovo
