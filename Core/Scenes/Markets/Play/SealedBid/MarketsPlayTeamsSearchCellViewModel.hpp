/*
 * Plain values for search rows, with no behaviour beyond the team row's comparison; a player row
 * may lack both its player model and its under-age model.
 */
#pragma once
// The movements lists' search rows: a found team, a found player.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"

namespace drovo {

struct MarketsPlayTeamsSearchCellViewModel {
    std::int64_t teamId = 0;
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    // Compares all four fields, so a new logo or manager name makes two rows of the same team
    // unequal.
    bool operator==(const MarketsPlayTeamsSearchCellViewModel&) const = default;
};

struct MarketsPlayPlayersSearchCellViewModel {
    std::int64_t playerId = 0;
    std::shared_ptr<const MarketsPlayPlayerViewModel> playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
