/*
 * Coordinates the smart-auction market on top of the shared container coordinator, whose
 * constructors it inherits. It adds its own handling of routes and the ownership of the bid flow.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Declared only, which is enough for the shared_ptr below and keeps the bid flow's headers out of
// this one.
class MarketsPlaySmartAuctionBidCoordinator;

class CORE_EXPORT MarketsPlaySmartAuctionCoordinator
    : public MarketsPlayKindContainerCoordinator<MarketsPlaySmartAuctionRoute, MarketsPlaySmartAuctionDIContainer> {
public:
    using MarketsPlayKindContainerCoordinator::MarketsPlayKindContainerCoordinator;
    ~MarketsPlaySmartAuctionCoordinator() override;

protected:
    // The route is const here, so a payload passed on to the bid flow has to be copied, not moved.
    // A flow started here must be stored in bidFlow_, or it ends with the local pointer.
    std::optional<ui::Transition> ownTransition(const MarketsPlaySmartAuctionRoute& route) override;

private:
    // The bid flow on screen: its screens hold it weakly, so its opener keeps it.
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> bidFlow_;
};

} // namespace drovo
