#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardCoordinator : public MarketsPlayKindCoordinator<MarketsPlayStandardRoute> {
public:
    MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::shared_ptr<MarketsPlayStandardDIContainer> container);

    const std::shared_ptr<MarketsPlayStandardDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayStandardRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
