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

class CORE_EXPORT MarketsPlaySealedBidCoordinator : public MarketsPlayKindCoordinator<MarketsPlaySealedBidRoute> {
public:
    // No initial route: the shell triggers `main`.
    MarketsPlaySealedBidCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                    std::shared_ptr<MarketsPlaySealedBidDIContainer> diContainer);
    ~MarketsPlaySealedBidCoordinator() override;

    const std::shared_ptr<MarketsPlaySealedBidDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlaySealedBidRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
