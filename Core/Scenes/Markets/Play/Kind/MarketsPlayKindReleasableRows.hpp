#pragma once
// The rows of a list in which the user ticks roster players to release them
// (the roster operations' and the standard market's): the players the search
// shows, in role order, each ticked while the selection holds a player of his
// identifier.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT std::vector<MarketsPlayRosterReleasablePlayersCellViewModel> marketsPlayKindReleasableRows(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText,
    const std::unordered_set<MarketsPlayReleasablePlayer>& selection, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit);

} // namespace drovo
