#pragma once
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The tabs are pushed as they are on every device; the purchase popup and a
// team's purchases are the market's own.
class CORE_EXPORT MarketsPlayTokenCoordinator : public MarketsPlayKindCoordinator<MarketsPlayTokenRoute> {
public:
    MarketsPlayTokenCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::shared_ptr<MarketsPlayTokenDIContainer> container);
    const std::shared_ptr<MarketsPlayTokenDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayTokenRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
