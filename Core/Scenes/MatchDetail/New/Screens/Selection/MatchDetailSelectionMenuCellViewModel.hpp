/*
 * Lets league and competition rows share one list: a kind tag says which of the two held models is
 * filled, and the accessors read through it.
 */
#pragma once
#include <cstdint>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionCompetitionMenuCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionLeaugeMenuCellViewModel.hpp"

namespace drovo {

struct MatchDetailSelectionMenuCellViewModel {
    enum class Kind { leauge, competition };
    // Set this with the matching model; the other model keeps its defaults, so its id would read
    // 0.
    Kind kind = Kind::leauge;
    MatchDetailSelectionLeaugeMenuCellViewModel leauge{};
    MatchDetailSelectionCompetitionMenuCellViewModel competition{};
    std::int64_t id() const { return kind == Kind::leauge ? leauge.id : competition.id; }
    bool isLeague() const { return kind == Kind::leauge; }
};

} // namespace drovo
