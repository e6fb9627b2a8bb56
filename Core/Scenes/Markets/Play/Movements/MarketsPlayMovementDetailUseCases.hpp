#pragma once
// The repositories a movement detail reads: the league's teams, the user's
// rights and the championship players.
#include <memory>

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;

struct MarketsPlayMovementDetailUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<const MarketsPlayRepository> playRepository;
};

} // namespace drovo
