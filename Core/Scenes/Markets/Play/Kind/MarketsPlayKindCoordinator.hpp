#pragma once
// The coordinator of a playing market kind: the kind's own cases first, then
// the cases every kind shares, through the kind's flow: `main` pushes the
// kind's tabs (in the tablet container on a tablet), a popup, the roster
// rules, the user's roster, the rules and leaving. `Route` has the cases of
// MarketsPlayRouteCases (at least main and popup). Also the helpers that build a kind's policy from its
// item relay.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

template <class Route>
// On its opener's stack, which it holds weakly (its screens hold it).
class MarketsPlayKindCoordinator : public ui::OpenersStackCoordinator<Route> {
public:
    MarketsPlayKindCoordinator(std::shared_ptr<ui::ViewController> root, MarketsPlayKindFlow kindFlow)
        : ui::OpenersStackCoordinator<Route>(root), flow(std::move(kindFlow)) {}

    ui::Transition prepareTransition(Route route) override {
        if (auto own = kindTransition(route)) return *own;
        using K = typename Route::Kind;
        if (route.kind == K::main) return ui::Transition::push(flow.main(makeTabs()));
        if (route.kind == K::popup) return flow.popup(route.popupModel);
        // A kind without roster screens, rules or leaving (the token market) names only main and popup.
        if constexpr (requires {
                          K::rosterRules;
                          K::myRoster;
                          K::rules;
                          K::pop;
                      }) {
            if (route.kind == K::rosterRules) return flow.rosterRules(route.rosterInfo, route.rosterOptions);
            if (route.kind == K::myRoster) return flow.myRoster(route.rosterInfo, route.underOptions);
            if (route.kind == K::rules) return flow.rules();
            if (route.kind == K::pop) return ui::Transition::pop();
        }
        return ui::Transition::none();
    }

    const MarketsPlayKindFlow flow;

protected:
    // The kind's own cases, and a shared case it shows its own way; none for the others.
    virtual std::optional<ui::Transition> kindTransition(const Route& route) = 0;
    // The kind's tab bar, on the coordinator's routes.
    virtual std::shared_ptr<ui::TabBarController> makeTabs() = 0;
};

// A kind's relay as the policy's items and current item.
template <class Item>
MarketsPlayKindPolicy marketsPlayKindPolicy(const rx::BehaviorRelay<Item>& relay, MarketsType type) {
    MarketsPlayKindPolicy policy;
    policy.type = type;
    policy.items = relay.asObservable().map(
        [](const Item& item) -> std::shared_ptr<const MarketsPlayItem> { return std::make_shared<const Item>(item); });
    policy.currentItem = [relay]() -> std::shared_ptr<const MarketsPlayItem> {
        return std::make_shared<const Item>(relay.value());
    };
    return policy;
}

// The coordinator of a kind whose container builds its screens: the
// container's tabs, the flow its container gives; the kind answers its other
// own cases in `ownTransition`.
template <class Route, class Container>
class MarketsPlayKindContainerCoordinatorBase : public MarketsPlayKindCoordinator<Route> {
public:
    MarketsPlayKindContainerCoordinatorBase(std::shared_ptr<ui::ViewController> root, std::shared_ptr<Container> container)
        : MarketsPlayKindCoordinator<Route>(std::move(root), container->flow()), diContainer(std::move(container)) {}

    const std::shared_ptr<Container> diContainer;

protected:
    virtual std::optional<ui::Transition> ownTransition(const Route& route) = 0;
    std::shared_ptr<ui::TabBarController> makeTabs() override { return diContainer->makeTabs(this->strongRouter()); }
};

// A kind whose lists open a team's or player's page (the container's
// `movementDetail(route)`); it answers its other own cases in `ownTransition`
// (none by default), as the hidden releases do.
template <class Route, class Container>
class MarketsPlayKindDetailCoordinator : public MarketsPlayKindContainerCoordinatorBase<Route, Container> {
public:
    using MarketsPlayKindContainerCoordinatorBase<Route, Container>::MarketsPlayKindContainerCoordinatorBase;

protected:
    std::optional<ui::Transition> ownTransition(const Route&) override { return std::nullopt; }
    std::optional<ui::Transition> kindTransition(const Route& route) override {
        using K = typename Route::Kind;
        if (route.kind == K::teamDetail || route.kind == K::playerDetail) return this->diContainer->movementDetail(route);
        return this->ownTransition(route);
    }
};

// Whose purchases go through a cart (the quotation and standard kinds): the
// cart over the route's selection (`cartRelay`, opened adaptively; nothing
// without one), then the pages of the lists.
template <class Route, class Container>
class MarketsPlayKindCartCoordinator : public MarketsPlayKindDetailCoordinator<Route, Container> {
public:
    using MarketsPlayKindDetailCoordinator<Route, Container>::MarketsPlayKindDetailCoordinator;

protected:
    std::optional<ui::Transition> kindTransition(const Route& route) override {
        if (route.kind != Route::Kind::cart) return MarketsPlayKindDetailCoordinator<Route, Container>::kindTransition(route);
        if (!route.cartRelay) return ui::Transition::none();
        return adaptiveNavigationTransition(this->diContainer->makePurchaseCartController(*route.cartRelay));
    }
};

// The subject of a team's or player's page route, and its identifier.
template <class Route>
std::pair<MarketsPlayMovementDetailType, std::int64_t> marketsPlayMovementSubject(const Route& route) {
    if (route.kind == Route::Kind::teamDetail) return {*route.team, route.team->id};
    return {*route.player, route.player->id};
}

// The bid kinds: a team's or player's page of a movements list through the
// container's `movementDetail(route, router)` (nothing without the route's
// page and subject; the page holds the coordinator weakly).
template <class Route, class Container>
class MarketsPlayKindContainerCoordinator : public MarketsPlayKindContainerCoordinatorBase<Route, Container> {
public:
    using MarketsPlayKindContainerCoordinatorBase<Route, Container>::MarketsPlayKindContainerCoordinatorBase;

protected:
    std::optional<ui::Transition> kindTransition(const Route& route) override {
        using K = typename Route::Kind;
        if (route.kind != K::teamDetail && route.kind != K::playerDetail) return this->ownTransition(route);
        if (!route.movements || (route.kind == K::teamDetail ? !route.team : !route.player)) return ui::Transition::none();
        return this->diContainer->movementDetail(route, this->weakRouter());
    }
};

} // namespace drovo
