/*
 * Carries the picture and texts shown above the detail's rows, for a team or a player alike.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"

namespace drovo {

struct MarketsPlayMovementDetailHeaderViewModel {
    std::string imageURL;
    std::string header;
    std::string subHeader;
    // None for a team's detail.
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
