#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT DeployFormationComparatorStatsCellViewModel {
    std::string valueName;
    std::string firstValue;
    std::string secondValue;
    bool operator==(const DeployFormationComparatorStatsCellViewModel&) const = default;
    // The rows of two players from the stored players and their classic
    // statistics; none unless both are given and stored.
    static std::vector<DeployFormationComparatorStatsCellViewModel> rows(const std::optional<FormationPlayer>& left,
                                                                         const std::optional<FormationPlayer>& right);
};

} // namespace drovo
