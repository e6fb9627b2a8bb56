#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

namespace drovo {

// The repositories a movement detail reads: the league's teams, the user's
// rights and the championship players.
struct MarketsPlayMovementDetailUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
};

} // namespace drovo
