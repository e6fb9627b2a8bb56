#pragma once
// The records the filter bar shows: division, role and badge chips, sorting
// rows and the range slider's model; and the named-colour reader they share.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Model/PlayerRole.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// A named colour resolved for the light appearance, at the alpha; clear when
// the assets lack it.
CORE_EXPORT ui::Color playersListLightColor(const std::string& name, double alpha = 1);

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

struct PlayersListFilterRoleCellViewModel {
    PlayerRole role = PlayerRole::P;
    ui::Color containerBackgroundColor;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    ui::Color roleTextColor;
    std::string roleText;
    bool operator==(const PlayersListFilterRoleCellViewModel&) const = default;
};

struct PlayersListFilterSortingCellViewModel {
    std::string description;
    bool isSelected = false;
    PlayersListSortingCriteria criterion = PlayersListSortingCriteria::role;
    // The filter bar's selected-criterion relay, shared by every row.
    std::shared_ptr<rx::BehaviorRelay<PlayersListSortingCriteria>> relay;
};

struct PlayersListFilterRangeViewModel {
    std::string title;
    float minRange = 0;
    float maxRange = 0;
    float selectedMinimum = 0;
    float selectedMaximum = 0;
    bool operator==(const PlayersListFilterRangeViewModel&) const = default;
};

// A club's or championship's badge chip.
struct MarketsPlayFreeAgentsFilterTeamCellViewModel {
    std::int64_t id = 0;
    std::string imageURL;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    bool operator==(const MarketsPlayFreeAgentsFilterTeamCellViewModel&) const = default;
};

} // namespace drovo
