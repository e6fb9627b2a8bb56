#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailSectionCellType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailSectionType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailType.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailUseCases.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayMovementDetailSection {
    using ItemType = MarketsPlayMovementDetailSectionCellType;
    MarketsPlayMovementDetailSectionType type = MarketsPlayMovementDetailSectionType::players;
    std::vector<MarketsPlayMovementDetailSectionCellType> items;
};

// The detail screen's analytics name for a market kind and subject:
// "mkt_<kind>_mov_closed_by_ft" (a team) / "..._by_sp" (a player), hidden
// releases saying "freeagency"; none for the kinds without one.
CORE_EXPORT std::optional<std::string> movementDetailAnalyticsName(MarketsType marketType,
                                                                   const MarketsPlayMovementDetailType& detailType);
// The detail's rows from the records loaded so far, in their order: a team's
// players (records resolving to a stored player and a team of the league) or
// a player's teams (records naming a team of the league); no section when
// none is left. The user's team is marked in a player's rows.
CORE_EXPORT std::vector<MarketsPlayMovementDetailSection> movementDetailSections(
    const std::vector<MarketsPlayMovementDTO>& movements, const MarketsPlayMovementDetailType& detailType,
    const MarketsPlayMovementDetailUseCases& useCases, const std::string& dateKey = "date");

} // namespace drovo
