#pragma once
// What a standings section's header reads of the section: whether the points
// column is hidden, and the section's current sort, which the header also sets.
#include "Core/Scenes/Ranking/RankingSortModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class RankingSectionViewModel {
public:
    virtual ~RankingSectionViewModel() = default;
    virtual bool shouldHidePoints() const = 0;
    virtual rx::BehaviorRelay<RankingSortModel> sortingRelay() const = 0;
};

} // namespace drovo
