/*
 * Carries the resting card's header text and the relay its button feeds.
 */
#pragma once
#include <string>

#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct DashboardRestingLiveCellViewModel {
    std::string rightHeaderTitle;
    rx::PublishRelay<rx::Void> goToLiveButton;
};

} // namespace drovo
