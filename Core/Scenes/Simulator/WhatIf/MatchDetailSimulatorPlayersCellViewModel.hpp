#pragma once
#include <optional>

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayerCellViewModel.hpp"

namespace drovo {

struct MatchDetailSimulatorPlayersCellViewModel {
    // How a half without a player looks: `unavailable` a placeholder,
    // `notRequired` hidden (the side is not used).
    enum class PlayerState { available, unavailable, notRequired };
    std::optional<MatchDetailSimulatorPlayerCellViewModel> homePlayer;
    std::optional<MatchDetailSimulatorPlayerCellViewModel> awayPlayer;
    PlayerState homePlayerState = PlayerState::available;
    PlayerState awayPlayerState = PlayerState::available;
    bool operator==(const MatchDetailSimulatorPlayersCellViewModel&) const = default;
};

} // namespace drovo
