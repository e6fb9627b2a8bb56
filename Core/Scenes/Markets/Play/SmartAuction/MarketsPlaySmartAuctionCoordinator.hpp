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

class MarketsPlaySmartAuctionBidCoordinator;

class CORE_EXPORT MarketsPlaySmartAuctionCoordinator : public MarketsPlayKindCoordinator<MarketsPlaySmartAuctionRoute> {
public:
    MarketsPlaySmartAuctionCoordinator(std::shared_ptr<ui::ViewController> root,
                                       std::shared_ptr<MarketsPlaySmartAuctionDIContainer> container);
    ~MarketsPlaySmartAuctionCoordinator() override;

    const std::shared_ptr<MarketsPlaySmartAuctionDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlaySmartAuctionRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;

private:
    // The bid flow on screen: its screens hold it weakly, so its opener keeps it.
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> bidFlow_;
};

} // namespace drovo
