#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct VelandraSimulatorPlayer;

struct CORE_EXPORT VelandraSimResultPlayerViewModel {
    bool isMalusHidden = true;
    std::int64_t playerId = 0;
    // From the stored player; empty when he is not stored.
    std::string playerName;
    std::vector<PlayerRole> roles;
    double viewAlpha = 1.0;

    static VelandraSimResultPlayerViewModel make(const VelandraSimulatorPlayer& player);
};

} // namespace drovo
