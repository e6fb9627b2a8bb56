#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayerCellState.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayReleasePlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The club's name.
    std::string teamAbbreviation;
    // "+" and the credits back.
    std::string releaseValue;
    std::int64_t playerId = 0;
    MarketsPlayReleasePlayerCellState state = MarketsPlayReleasePlayerCellState::normal;
    // With an under rule in the league and the player at most its age; highlighted when selected.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayReleasePlayerCellViewModel(const MarketsPlayReleasablePlayer& player, bool isVelandra, bool isSelected,
                                          std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayReleasePlayerCellViewModel&) const = default;
};

} // namespace drovo
