#pragma once
// One colour per kick: home from the last kick back, away in kick order;
// green a goal (76, 237, 104), red a miss (242, 26, 60).
#include <vector>

#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailPenaltyTaker;

struct CORE_EXPORT MatchDetailDoubleTeamHeaderPenaltiesViewModel {
    std::vector<ui::Color> homeColors;
    std::vector<ui::Color> awayColors;

    static MatchDetailDoubleTeamHeaderPenaltiesViewModel make(const std::vector<MatchDetailPenaltyTaker>& homePenaltyTakers,
                                                              const std::vector<MatchDetailPenaltyTaker>& awayPenaltyTakers);
    static ui::Color scoredColor();
    static ui::Color missedColor();
};

} // namespace drovo
