/*
 * Binds the generic market coordinator to this market's routes and container, adding only its own
 * choice of transition per route. Construction is inherited unchanged.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidCoordinator
    : public MarketsPlayKindContainerCoordinator<MarketsPlaySealedBidRoute, MarketsPlaySealedBidDIContainer> {
public:
    // No initial route: the shell triggers `main`.
    using MarketsPlayKindContainerCoordinator::MarketsPlayKindContainerCoordinator;

protected:
    // The optional result lets a route go without a transition from this class, so callers must
    // test it before use.
    std::optional<ui::Transition> ownTransition(const MarketsPlaySealedBidRoute& route) override;
};

} // namespace drovo
