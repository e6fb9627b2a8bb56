/*
 * Maps the trades market's routes to screen transitions and supplies its tab bar, on top of the
 * shared coordinator for market kinds. The container given at construction stays reachable for as
 * long as the coordinator lives.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRules.hpp"

namespace drovo {

// Secondary screens open through the adaptive rule; a closed proposal is
// popped on a phone and dismissed elsewhere.
class CORE_EXPORT MarketsPlayTradesCoordinator : public MarketsPlayKindCoordinator<MarketsPlayTradesRoute> {
public:
    MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                 std::shared_ptr<MarketsPlayTradesDIContainer> diContainer);

    // Shared ownership: the coordinator keeps the container alive, and the pointer cannot be
    // swapped later.
    const std::shared_ptr<MarketsPlayTradesDIContainer> diContainer;

protected:
    // The result is optional, so a caller has to handle a route that yields no transition.
    std::optional<ui::Transition> kindTransition(const MarketsPlayTradesRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
