#pragma once
// The player-detail screen's model, as far as other features open it: the
// stored player it shows. The statistics and charts come with the player
// feature.
#include <cstdint>
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

class CORE_EXPORT PlayerDetailViewModel {
public:
    // Reads what it shows from the stored player at once.
    explicit PlayerDetailViewModel(const RLM_Calciatori& player);

    std::int64_t playerId() const { return playerId_; }
    const std::string& playerName() const { return playerName_; }

private:
    std::int64_t playerId_;
    std::string playerName_;
};

} // namespace drovo
