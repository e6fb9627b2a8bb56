#pragma once
#include <cstdint>
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRules.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Secondary screens open through the adaptive rule; a closed proposal is
// popped on a phone and dismissed elsewhere.
class CORE_EXPORT MarketsPlayTradesCoordinator : public ui::Coordinator<MarketsPlayTradesRoute> {
public:
    MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                 std::shared_ptr<MarketsPlayTradesDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsPlayTradesRoute route) override;

    const std::shared_ptr<MarketsPlayTradesDIContainer> diContainer;
};

} // namespace drovo
