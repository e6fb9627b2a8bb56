#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayerCellState.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct MarketsPlayer;

struct CORE_EXPORT MarketsPlayRosterReleasablePlayersCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The club's full name.
    std::string teamAbbreviation;
    std::int64_t playerId = 0;
    MarketsPlayReleasePlayerCellState state = MarketsPlayReleasePlayerCellState::normal;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The badge's disc is "onSurface" at 5 %; the under-age badge for a
    // player at most `underAgeLimit` years old (highlighted when ticked),
    // none without a limit.
    MarketsPlayRosterReleasablePlayersCellViewModel(const MarketsPlayer& player, bool isVelandra, bool isSelected,
                                                    std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterReleasablePlayersCellViewModel&) const = default;
};

} // namespace drovo
