/*
 * Holds what one presentation of the bid flow depends on and turns a route's payload into the view
 * model of its screen. The coordinator calls the factories from prepareTransition, passing the
 * router the screen will use. The members are const, so screens built from one container share the
 * same repositories and the same market item.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Declarations are enough for shared_ptr members and return types; the source file includes the
// full types it creates or calls. The item is held by value, so its header is included above.
class MarketsLeagueRepository;
class MarketsPlayCreateBidViewModel;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRaiseViewModel;
class MarketsPlaySmartAuctionRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySmartAuctionBidDIContainer {
public:
    MarketsPlaySmartAuctionBidDIContainer(std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                          std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                          std::shared_ptr<MarketsPlayRepository> playersRepository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlaySmartAuctionItem item);

    // The league type is read now, once.
    std::shared_ptr<MarketsPlayCreateBidViewModel> makeCreateBidViewModel(
        const MarketsPlaySmartAuctionCreatePayload& payload, MarketsPlaySmartAuctionBidRouter router) const;
    std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> makeRaiseViewModel(
        const MarketsPlaySmartAuctionRaisePayload& payload, MarketsPlaySmartAuctionBidRouter router) const;
    bool isVelandra() const;

    // Goes into the raise use cases only; creating a bid does without it.
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    // May be null as far as isVelandra is concerned, which then answers false.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    // Fixed for the container's lifetime: to bid against a newer state of the market, build a new
    // container.
    const MarketsPlaySmartAuctionItem item;
};

} // namespace drovo
