#pragma once
// What a movements list of the smart-auction market needs besides its
// network repository: the league's teams, the user's rights, the stored
// players and the router of the market (held strongly, as the lists' screens
// keep their coordinator). No operations of its own.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRepository;

class MarketsPlaySmartAuctionMovementsListUseCases {
public:
    MarketsPlaySmartAuctionMovementsListUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                 std::shared_ptr<MarketsUserRepository> userRepository,
                                                 std::shared_ptr<MarketsPlayRepository> playRepository,
                                                 ui::StrongRouter<MarketsPlaySmartAuctionRoute> router)
        : leagueRepository(std::move(leagueRepository)), userRepository(std::move(userRepository)),
          playRepository(std::move(playRepository)), router(std::move(router)) {}

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playRepository;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;
};

} // namespace drovo
