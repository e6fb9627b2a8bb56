/*
 * Builds the release list's rows in one pass: the shared release search filters and orders the
 * players, then each one left becomes a row ticked from the selection.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindReleasableRows.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"

namespace drovo {

std::vector<MarketsPlayRosterReleasablePlayersCellViewModel> marketsPlayKindReleasableRows(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText,
    const std::unordered_set<MarketsPlayReleasablePlayer>& selection, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit) {
    std::vector<MarketsPlayRosterReleasablePlayersCellViewModel> rows;
    for (const auto& player : marketsPlayReleaseVisiblePlayers(players, searchText, isVelandra)) {
        // Matched by identifier alone, not by the set's own lookup, so a chosen copy of the player
        // whose other fields differ still ticks his row.
        const bool ticked = std::any_of(selection.begin(), selection.end(), [&](const MarketsPlayReleasablePlayer& chosen) {
            return chosen.playerModel.id == player.playerModel.id;
        });
        rows.emplace_back(player.playerModel, isVelandra, ticked, underAgeLimit);
    }
    return rows;
}

} // namespace drovo
