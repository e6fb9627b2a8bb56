#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A player's row of a kind's hub: badge, name, club, the under-age badge and one value.
struct CORE_EXPORT MarketsPlayHubPlayerRow {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string value;
    // The limit's badge for a player at most that old; none without a limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
