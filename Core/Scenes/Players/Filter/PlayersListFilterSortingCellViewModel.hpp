#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct PlayersListFilterSortingCellViewModel {
    std::string description;
    bool isSelected = false;
    PlayersListSortingCriteria criterion = PlayersListSortingCriteria::role;
    // The filter bar's selected-criterion relay, shared by every row.
    std::shared_ptr<rx::BehaviorRelay<PlayersListSortingCriteria>> relay;
};

} // namespace drovo
