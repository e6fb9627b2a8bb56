#pragma once
// The bid flow: a navigation stack of its own, presented over the full
// screen, whose only screen is the create-bid (or raise) screen, with the
// release-promise picker over it. One container per presentation, over a
// snapshot of the market item taken when the flow starts.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionBidRoute.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionBidCoordinator : public ui::Coordinator<MarketsPlaySmartAuctionBidRoute> {
public:
    // The two ways into the flow; each starts on its screen at once.
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> create(
        MarketsPlaySmartAuctionCreatePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
    static std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> raise(
        MarketsPlaySmartAuctionRaisePayload payload, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);

    ui::Transition prepareTransition(MarketsPlaySmartAuctionBidRoute route) override;

    const std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> diContainer;

private:
    MarketsPlaySmartAuctionBidCoordinator(MarketsPlaySmartAuctionBidRoute initial,
                                          std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container);
};

} // namespace drovo
