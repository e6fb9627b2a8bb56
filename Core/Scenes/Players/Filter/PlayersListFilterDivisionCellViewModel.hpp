#pragma once
// The records only the players list's filter bar shows: the division chips
// and the sorting rows (the chips and models every filter bar shows are
// PlayersFilterRecords.hpp's).
#include <string>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT PlayersListFilterDivisionCellViewModel {
    std::string division;
    ui::Color containerBackgroundColor;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    ui::Color roleTextColor;
    std::string roleText;

    // Chosen: "primaryContainer" with "primary" border and text; otherwise
    // "surface" with "onSurface", half transparent.
    PlayersListFilterDivisionCellViewModel(std::string division, bool isSelected);
    bool operator==(const PlayersListFilterDivisionCellViewModel&) const = default;
};

} // namespace drovo
