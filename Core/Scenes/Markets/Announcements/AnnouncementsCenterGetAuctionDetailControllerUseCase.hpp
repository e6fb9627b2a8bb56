/*
 * Turns a loaded closed-auction detail into the view model of its screen. execute passes the
 * detail, together with the three repositories given at construction, to a factory and returns
 * what that builds. The detail has to be loaded beforehand by the caller, and no screen is made
 * here: wrapping the model in a controller is left to the opener that calls this.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlaySmartAuctionMovementsAuctionDetailViewModel;

class CORE_EXPORT AnnouncementsCenterGetAuctionDetailControllerUseCase {
public:
    AnnouncementsCenterGetAuctionDetailControllerUseCase(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                         std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                         std::shared_ptr<MarketsUserRepository> userRepository);
    // The closed-auction detail's model, in the league's role mode.
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> execute(
        const MarketsPlaySmartAuctionClosedDetail& detail) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
