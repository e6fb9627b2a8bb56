/*
 * Holds the roster box's ready-to-show texts and flags, converted once from the raw role counts
 * and compared by value.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct CORE_EXPORT LeaguesShowcaseDetailLineupViewModel {
    std::string goalKeeperText;
    std::string defenderText;
    std::string midFielderText;
    std::string strikerText;
    bool classicRolesHidden = false;
    std::string velandraGoalKeeperText;
    std::string velandraMovementText;
    bool isHidden = false;

    LeaguesShowcaseDetailLineupViewModel() = default;
    LeaguesShowcaseDetailLineupViewModel(const std::vector<std::int64_t>& lineupStructure, LeagueType gameType);
    bool operator==(const LeaguesShowcaseDetailLineupViewModel&) const = default;

    // Static, so that the detail can decide on its unlimited view with the same rule that sets
    // isHidden.
    static bool isUnlimited(const std::vector<std::int64_t>& lineupStructure);
};

} // namespace drovo
