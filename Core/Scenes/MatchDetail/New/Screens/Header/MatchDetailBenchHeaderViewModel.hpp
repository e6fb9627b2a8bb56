#pragma once
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MatchDetailBenchHeaderViewModel {
    bool isShareButtonHidden = false;
    bool isButtonsContainerHidden = false;
    // No bench player.
    bool isBenchLabelHidden = false;
    // 50 on the field tab, 22 on the list tab.
    double topSpace = 0;
    rx::PublishRelay<MatchDetailSharedActions> actionRelay{};
    bool isField = false;
};

} // namespace drovo
