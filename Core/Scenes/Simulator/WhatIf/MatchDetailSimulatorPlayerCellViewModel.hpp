#pragma once
// One player of a results row.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct ProjectionsInfoResultPlayer;

struct CORE_EXPORT MatchDetailSimulatorPlayerCellViewModel {
    std::string name;
    std::int64_t id = 0;
    std::string vote;
    double alpha = 1;
    ui::Color voteColor;
    RolesViewModel playerRolesViewModel{{}, false};
    bool isMalusHidden = true;
    bool isCaptain = false;
    bool isViceCaptain = false;

    // The stored player's short name and roles ("-" and none when not
    // stored); "-" for a rank of 100; dimmed when he did not play.
    MatchDetailSimulatorPlayerCellViewModel(const ProjectionsInfoResultPlayer& player,
                                            const std::vector<std::int64_t>& captainIds);
    bool operator==(const MatchDetailSimulatorPlayerCellViewModel&) const = default;
};

} // namespace drovo
