/*
 * Holds the display values of one table row, built in a single step from a releasable player, an
 * optional age limit and the league's kind.
 */
#pragma once
// The player promised for release with a winning bid.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    // "+ " and the value.
    std::string releaseValue;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The age limit may be empty, and the resulting under model is optional as well, so a cell
    // must be ready to show a player without one.
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(
        const MarketsPlayReleasablePlayer& player, std::optional<std::int64_t> underAgeLimit, bool isVelandra);
    // Compares member by member, so a new field needs its own operator==; without one this
    // operator is deleted and comparisons stop compiling.
    bool operator==(const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel&) const = default;
};

} // namespace drovo
