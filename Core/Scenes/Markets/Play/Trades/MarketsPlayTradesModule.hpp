#pragma once
// The trades market's module until the kind lands: its market repository
// (a stored-players repository of its own serves the look-ups), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRules.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayTradesItem, MarketsPlayTradesRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};


class CORE_EXPORT MarketsPlayTradesCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlayTradesDIContainer> container);
    const std::shared_ptr<MarketsPlayTradesDIContainer> diContainer;
};

} // namespace drovo
