/*
 * Pairs the home and away players of one line-up row with its bench flag and the relay that
 * reports player ids.
 */
#pragma once
#include <cstdint>

#include "Core/Scenes/ProbableLineups/ProbableLineupsPlayerViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct ProbableLineupsPlayersCellViewModel {
    ProbableLineupsPlayerViewModel homePlayerViewModel;
    ProbableLineupsPlayerViewModel awayPlayerViewModel;
    bool isBenchSection = false;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
};

} // namespace drovo
