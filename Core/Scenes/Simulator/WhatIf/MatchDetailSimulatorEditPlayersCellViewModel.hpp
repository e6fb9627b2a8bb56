/*
 * Pairs the home and away players of one edit row with the relay through which the cell sends its
 * actions to the edit view model.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditPlayerViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailSimulatorEditPlayersCellViewModel {
    MatchDetailSimulatorEditPlayerViewModel homePlayer;
    // None hides the right half.
    std::optional<MatchDetailSimulatorEditPlayerViewModel> awayPlayer;
    rx::PublishRelay<MatchDetailSimulatorEditActions> actionsRelay;
    // Leaves the relay out: rows with the same players are equal whichever relay they carry.
    bool operator==(const MatchDetailSimulatorEditPlayersCellViewModel& other) const {
        return homePlayer == other.homePlayer && awayPlayer == other.awayPlayer;
    }
};

} // namespace drovo
