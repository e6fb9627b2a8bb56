#pragma once
// The sealed-bid market's module: its container, which holds what the whole
// market shares (league, user, players and roster repositories, the market
// repository, the sponsor use case and the one item relay) and builds
// everything else anew at each call, and its coordinator, which performs the
// market's routes on the shell's navigation stack. Included by .cpp files only.
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySealedBidRepository;

class CORE_EXPORT MarketsPlaySealedBidDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlaySealedBidItem, MarketsPlaySealedBidRepository> {
public:
    using Router = MarketsPlaySealedBidRouter;
    using WeakRouter = ui::WeakRouter<MarketsPlaySealedBidRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlaySealedBidDIContainer();

    // A team's or player's closed envelopes, the route's page first.
    ui::Transition movementDetail(const MarketsPlaySealedBidRoute& route, WeakRouter router) const;
    // The shared screens of this market.
    MarketsPlayKindFlow flow() const;
    // The hub, purchase, release picker, envelopes and movements tabs.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;
};

class CORE_EXPORT MarketsPlaySealedBidCoordinator
    : public MarketsPlayKindContainerCoordinator<MarketsPlaySealedBidRoute, MarketsPlaySealedBidDIContainer> {
public:
    // No initial route: the shell triggers `main`.
    using MarketsPlayKindContainerCoordinator::MarketsPlayKindContainerCoordinator;

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlaySealedBidRoute& route) override;
};

// The sealed-bid market's rules screen: the dates and six rows of the
// market's settings, then its rounds under "markets.sealedBid.rounds_name"
// (the header stays without rounds), in the server's order.
class MarketsPlaySealedBidRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlaySealedBidItem> {};

class CORE_EXPORT MarketsPlaySealedBidRulesGetSectionsUseCase
    : public MarketsPlayRulesGetBidSectionsUseCase<MarketsPlaySealedBidItem, MarketsPlaySealedBidRulesRepository> {
public:
    using MarketsPlayRulesGetBidSectionsUseCase::MarketsPlayRulesGetBidSectionsUseCase;
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlaySealedBidItem& item) const override;
};

// The sealed-bid screens' layouts, and the images and colours of the kind
// where the assets lack them.
CORE_EXPORT void registerMarketsPlaySealedBidResources();

} // namespace drovo
