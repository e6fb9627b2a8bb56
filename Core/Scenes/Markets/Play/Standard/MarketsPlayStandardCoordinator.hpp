/*
 * Adds the standard market's own routes to the shared cart coordinator, which does the rest of the
 * navigation.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayStandardRoute, MarketsPlayStandardDIContainer> {
public:
    MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root, std::shared_ptr<MarketsPlayStandardDIContainer> container);

protected:
    // An empty optional means the route is not one of this kind's own.
    std::optional<ui::Transition> ownTransition(const MarketsPlayStandardRoute& route) override;
};

} // namespace drovo
