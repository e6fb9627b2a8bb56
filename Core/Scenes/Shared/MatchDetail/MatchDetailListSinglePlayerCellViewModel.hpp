/*
 * Holds what a one-player row draws; by default the bottom line shows and the picture is hidden.
 */
#pragma once
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"

namespace drovo {

struct MatchDetailListSinglePlayerCellViewModel {
    MatchDetailListPlayerViewModel playerModel{};
    bool isBottomLineVisible = true;
    bool isCompact = false;
    bool topCornerRounded = false;
    bool isPlayerImageHidden = true;
};

} // namespace drovo
