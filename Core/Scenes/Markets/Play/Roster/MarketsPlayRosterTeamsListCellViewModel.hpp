/*
 * Carries one team's row with its texts and colours already chosen, so the cell needs no knowledge
 * of leagues or roster rules.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayRosterTeamsListCellViewModel {
    // Identifies the row: the table's data source reads this field to report which team was
    // picked.
    std::int64_t teamId = 0;
    // None when the team's logo address does not parse.
    std::optional<fnd::URL> logoImageURL;
    std::string teamName;
    std::string managerName;
    ui::Color rosterStateContainerBackgroundColor;
    ui::Color rosterStateTextColor;
    std::string rosterStateText;
    bool operator==(const MarketsPlayRosterTeamsListCellViewModel&) const = default;
};

} // namespace drovo
