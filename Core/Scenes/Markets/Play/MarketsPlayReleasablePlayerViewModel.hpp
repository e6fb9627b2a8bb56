#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayReleasablePlayerViewModel {
    std::int64_t playerId = 0;
    MarketsPlayReleasablePlayer player;
    std::string playerName;
    // The club's name, not its abbreviation.
    std::string teamAbbreviation;
    MarketsPlayPlayerViewModel playerViewModel;
    std::int64_t releaseValue = 0;
    // When the market has an under rule and the player is at most its age.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayReleasablePlayerViewModel(const MarketsPlayReleasablePlayer& player, bool isVelandra,
                                         std::optional<std::int64_t> underAge);
    bool operator==(const MarketsPlayReleasablePlayerViewModel&) const = default;
};

} // namespace drovo
