#pragma once
// The coordinator of a kind whose container builds its screens (the bid
// kinds): the container's tabs, and a team's or player's page of a
// movements list through the container's `movementDetail(route, router)`
// (nothing without the route's page and subject; the page holds the
// coordinator weakly). The kind answers its other own cases in `ownTransition`.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"

namespace drovo {

// The subject of a team's or player's page route, and its identifier.
template <class Route>
std::pair<MarketsPlayMovementDetailType, std::int64_t> marketsPlayMovementSubject(const Route& route) {
    if (route.kind == Route::Kind::teamDetail) return {*route.team, route.team->id};
    return {*route.player, route.player->id};
}

template <class Route, class Container>
class MarketsPlayKindContainerCoordinator : public MarketsPlayKindCoordinator<Route> {
public:
    MarketsPlayKindContainerCoordinator(std::shared_ptr<ui::ViewController> root, std::shared_ptr<Container> container)
        : MarketsPlayKindCoordinator<Route>(std::move(root), container->flow()), diContainer(std::move(container)) {}

    const std::shared_ptr<Container> diContainer;

protected:
    virtual std::optional<ui::Transition> ownTransition(const Route& route) = 0;
    std::optional<ui::Transition> kindTransition(const Route& route) override {
        using K = typename Route::Kind;
        if (route.kind != K::teamDetail && route.kind != K::playerDetail) return ownTransition(route);
        if (!route.movements || (route.kind == K::teamDetail ? !route.team : !route.player)) return ui::Transition::none();
        return diContainer->movementDetail(route, this->weakRouter());
    }
    std::shared_ptr<ui::TabBarController> makeTabs() override { return diContainer->makeTabs(this->strongRouter()); }
};

} // namespace drovo
