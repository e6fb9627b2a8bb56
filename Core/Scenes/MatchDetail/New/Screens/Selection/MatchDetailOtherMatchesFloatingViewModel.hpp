/*
 * Carries the floating button's logo address, its visibility, and the relay that reports
 * scrolling.
 */
#pragma once
#include <string>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct MatchDetailOtherMatchesFloatingViewModel {
    std::string leagueLogoURL{};
    bool isHidden = true;
    rx::BehaviorRelay<bool> isScrolling{false};
};

} // namespace drovo
