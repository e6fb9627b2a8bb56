#pragma once
// The token market's excluded players: the wizard cell's state (a switch, two
// exclusive threshold boxes with their fields, the count of players excluded
// one by one), the list of those players, and its search. List and search
// share one relay of chosen players; the list hands them to the wizard each
// time its screen disappears, keeping the thresholds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateTokenExcludedPlayersItem();

// A player's current and XEV values in the league's role system (0 and 1 without one).
CORE_EXPORT std::int64_t marketsCreateCurrentQuotation(const MarketsPlayer& player, LeagueType leagueType);
CORE_EXPORT std::int64_t marketsCreateXevQuotation(const MarketsPlayer& player, LeagueType leagueType);

// Three characters at least; the name only, any letter case.
CORE_EXPORT std::vector<MarketsPlayer> marketsCreateMatchingPlayers(const std::vector<MarketsPlayer>& players,
                                                                    const std::optional<std::string>& text);

} // namespace drovo
