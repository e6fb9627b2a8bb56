#pragma once
// A standings sort: the criterion and its direction.
#include "Core/View/Components/Buttons/SortButton.hpp"

namespace drovo {

enum class RankingSortButtonType { playedGames, winGames, drawGames, lostGames, goalScored, goalConceded, points, totalPoints };

struct RankingSortModel {
    RankingSortButtonType type = RankingSortButtonType::points;
    SortButton::SortingState state = SortButton::SortingState::wild;
    bool operator==(const RankingSortModel&) const = default;
};

} // namespace drovo
