#pragma once
// What a rating badge shows: its colours, the grade and fantasy grade with
// their visibility, the icon's asset name and the match state.
#include <string>

#include "Core/View/Components/Game/RatingViewState.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct RatingViewModel {
    ui::Color backgroundColor;
    ui::Color borderColor;
    std::string fantaRating;
    bool fantaRatingHidden = false;
    std::string imageName;
    std::string rating;
    bool ratingHidden = false;
    RatingViewState state = RatingViewState::notStarted;
};

} // namespace drovo
