#pragma once
// The smart-auction market's module: its rules, its container and its
// coordinator over the shared hub (the market repository is its own header). Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};

class CORE_EXPORT MarketsPlaySmartAuctionCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlaySmartAuctionCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlaySmartAuctionDIContainer> container);
    const std::shared_ptr<MarketsPlaySmartAuctionDIContainer> diContainer;
};

} // namespace drovo
