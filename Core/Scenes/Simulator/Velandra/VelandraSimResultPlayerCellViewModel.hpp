/*
 * Carries one table row: two optional players, as line-ups can differ in length, and the relay
 * that takes the id of a tapped player.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultPlayerViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct VelandraSimResultPlayerCellViewModel {
    std::optional<VelandraSimResultPlayerViewModel> homePlayerModel;
    std::optional<VelandraSimResultPlayerViewModel> awayPlayerModel;
    bool hasTwoTeams = false;
    rx::PublishRelay<std::int64_t> selectedPlayerId;
};

} // namespace drovo
