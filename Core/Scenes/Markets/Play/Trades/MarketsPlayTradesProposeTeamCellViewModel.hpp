/*
 * Plain values for one team row of the propose tab.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposeTeamCellViewModel {
    std::int64_t teamId = 0;
    std::string logoURL;
    std::string teamName;
    // The team's coaches.
    std::string managerName;
    // Compares every field, so a new logo or coach alone makes two rows differ.
    bool operator==(const MarketsPlayTradesProposeTeamCellViewModel&) const = default;
};

} // namespace drovo
