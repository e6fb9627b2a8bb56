/*
 * Holds the plain values of one player row in the search, with defaults that let an empty row be
 * built first and filled afterwards.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"

namespace drovo {

struct MarketsPlayPlayerViewModel;

struct MarketsPlayPlayersSearchCellViewModel {
    std::int64_t playerId = 0;
    // Null until set; copies of the row share this one read-only object.
    std::shared_ptr<const MarketsPlayPlayerViewModel> playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
