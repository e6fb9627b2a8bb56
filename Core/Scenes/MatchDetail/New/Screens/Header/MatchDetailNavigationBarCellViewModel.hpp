/*
 * Carries the state of the navigation row and the relay that takes its actions.
 */
#pragma once
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailNavigationBarTitleViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailNavigationBarCellViewModel {
    MatchDetailNavigationBarTitleViewModel titleViewModel{};
    // The current mode; a tap on the switch requests the opposite.
    bool isCompact = false;
    bool isField = false;
    bool isShareButtonEnabled = true;
    rx::PublishRelay<MatchDetailSharedActions> actionsRelay{};
};

} // namespace drovo
