#pragma once
// The records a players filter bar shows whichever list it filters: the sort
// and filter buttons' state, the badge and role chips, the range slider's
// model; and the named-colour reader they share.
#include <cstdint>
#include <string>

#include "Core/Model/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// A named colour resolved for the light appearance, at the alpha; clear when
// the assets lack it.
CORE_EXPORT ui::Color playersListLightColor(const std::string& name, double alpha = 1);

// The sort and filter buttons' look: an active button shows its dot.
enum class DefaultMarketsPlayFreeAgentsFilterButtonState { active, inactive };

// A club's or championship's badge chip.
struct MarketsPlayFreeAgentsFilterTeamCellViewModel {
    std::int64_t id = 0;
    std::string imageURL;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    bool operator==(const MarketsPlayFreeAgentsFilterTeamCellViewModel&) const = default;
};

// A role chip of the players list's filter.
struct PlayersListFilterRoleCellViewModel {
    PlayerRole role = PlayerRole::P;
    ui::Color containerBackgroundColor;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    ui::Color roleTextColor;
    std::string roleText;
    bool operator==(const PlayersListFilterRoleCellViewModel&) const = default;
};

struct PlayersListFilterRangeViewModel {
    std::string title;
    float minRange = 0;
    float maxRange = 0;
    float selectedMinimum = 0;
    float selectedMaximum = 0;
    bool operator==(const PlayersListFilterRangeViewModel&) const = default;
};

} // namespace drovo
