#pragma once
// The coordinator of a kind whose container builds its screens and whose
// purchases go through a cart (the quotation and standard kinds): the
// container's tabs, the cart over the route's selection (`cartRelay`, opened
// adaptively; nothing without one) and a team's or player's page of a list
// (the container's `movementDetail(route)`). The kind answers its other own
// cases in `ownTransition`.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"

namespace drovo {

template <class Route, class Container>
class MarketsPlayKindCartCoordinator : public MarketsPlayKindCoordinator<Route> {
public:
    MarketsPlayKindCartCoordinator(std::shared_ptr<ui::ViewController> root, std::shared_ptr<Container> container)
        : MarketsPlayKindCoordinator<Route>(std::move(root), container->flow()), diContainer(std::move(container)) {}

    const std::shared_ptr<Container> diContainer;

protected:
    virtual std::optional<ui::Transition> ownTransition(const Route& route) = 0;

    std::optional<ui::Transition> kindTransition(const Route& route) override {
        using K = typename Route::Kind;
        if (route.kind == K::cart) {
            if (!route.cartRelay) return ui::Transition::none();
            return adaptiveNavigationTransition(diContainer->makePurchaseCartController(*route.cartRelay));
        }
        if (route.kind == K::teamDetail || route.kind == K::playerDetail) return diContainer->movementDetail(route);
        return ownTransition(route);
    }
    std::shared_ptr<ui::TabBarController> makeTabs() override { return diContainer->makeTabs(this->strongRouter()); }
};

} // namespace drovo
