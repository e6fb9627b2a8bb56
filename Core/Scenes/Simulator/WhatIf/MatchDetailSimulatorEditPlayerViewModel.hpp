/*
 * Display values for one player in an edit row, worked out once by the constructor from the
 * optional player, the roles and the captain identifiers, so the cell has only ready text, colours
 * and flags to show.
 */
#pragma once
// One player of an edit row, or the placeholder ("-", identifier 0).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MatchDetailSimulatorEditPlayerViewModel {
    std::string name = "-";
    std::int64_t id = 0;
    std::string vote = "-";
    double alpha = 1;
    ui::Color voteColor;
    ui::Color voteContainerColor;
    RolesViewModel playerRolesViewModel{{}, false};
    bool isCapitan = false;
    bool isViceCapitan = false;

    MatchDetailSimulatorEditPlayerViewModel(const std::optional<ProjectionsInfoPlayer>& player,
                                            const std::vector<PlayerRole>& roles, const std::vector<std::int64_t>& captainIds);
    // Compares all fields, so a newly added one counts as a change without further code.
    bool operator==(const MatchDetailSimulatorEditPlayerViewModel&) const = default;
};

} // namespace drovo
