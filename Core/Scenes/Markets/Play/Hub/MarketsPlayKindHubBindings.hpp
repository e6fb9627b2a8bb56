#pragma once
// The view-model side every kind hub with its own rows shares, as templates
// over the kind's item, repository and route; included by the hubs' .cpp
// files only.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"

namespace drovo {

// The shared sections' layouts, then `kindSection` for the kind's; no section
// without a delegate or once the provider is gone.
template <class Provider, class KindSection>
std::shared_ptr<ui::CollectionViewCompositionalLayout> marketsPlayKindHubLayout(std::weak_ptr<Provider> weak,
                                                                                KindSection kindSection) {
    return std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak, kindSection](int index, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            auto delegate = self ? self->delegate.lock() : nullptr;
            if (!delegate) return std::nullopt;
            switch (delegate->sectionType(index)) {
            case MarketsPlayHubSectionKind::header: return self->headerSection();
            case MarketsPlayHubSectionKind::hubState: return self->hubStateSection();
            case MarketsPlayHubSectionKind::info: return self->infoSection();
            case MarketsPlayHubSectionKind::kind: break;
            }
            return kindSection(*self);
        });
}

// What a failed reload writes: nothing (a newer item stays), or the relay's
// current item again (the hub is rebuilt).
enum class MarketsPlayHubReloadFailure { keep, rewrite };
// Whether a market the relay holds as closed is reloaded still, or left as it is.
enum class MarketsPlayHubClosedMarket { reload, keep };

// Every refresh but the first reloads the market the relay held first (the
// one the module opened) with `load(repository, division, marketId)`; a newer
// reload replaces one under way.
template <class Item, class Repository, class Load>
rx::Disposable marketsPlayKindHubReloads(const rx::PublishRelay<rx::Void>& refreshData, rx::BehaviorRelay<Item> itemRelay,
                                         std::shared_ptr<Repository> repository, Load load,
                                         MarketsPlayHubReloadFailure failure,
                                         MarketsPlayHubClosedMarket closed = MarketsPlayHubClosedMarket::reload) {
    const auto opened = itemRelay.value();
    const auto division = opened.division;
    const auto marketId = opened.id;
    using Reloaded = std::optional<Item>;
    auto reloads = refreshData.asObservable().skip(1).flatMapLatest([repository, load, division, marketId, itemRelay,
                                                                     closed](const rx::Void&) {
        if (closed == MarketsPlayHubClosedMarket::keep &&
            static_cast<const MarketsPlayItem&>(itemRelay.value()).state() == MarketsPlayGenericState::closed)
            return rx::Observable<Reloaded>::empty();
        if (!repository) return rx::Observable<Reloaded>::just(std::nullopt);
        return load(*repository, division, marketId)
            .map([](const Item& item) -> Reloaded { return item; })
            .catchAndReturn(std::nullopt);
    });
    return reloads.subscribe([itemRelay, failure](const Reloaded& item) {
        if (item) itemRelay.accept(*item);
        else if (failure == MarketsPlayHubReloadFailure::rewrite) itemRelay.accept(itemRelay.value());
    });
}

// The shared cells' actions as the kind's routes: the market's rules and the
// way back at once, the roster rules and the user's roster once the team's
// roster has loaded (nothing when it fails); a newer action replaces one
// whose roster is still loading. `trigger` is handed each route.
template <class Route, class Item, class Trigger>
rx::Disposable marketsPlayKindHubRoutes(const rx::PublishRelay<MarketsPlayHubAction>& actionRelay,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                        rx::BehaviorRelay<Item> itemRelay, Trigger trigger) {
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<Route>;
    auto routes = actionRelay.asObservable().flatMapLatest(
        [rosterRepository, itemRelay](const Action& action) -> rx::Observable<Loaded> {
            switch (action) {
            case Action::openMarketInfo: return rx::Observable<Loaded>::just(Route::rules());
            case Action::goBack: return rx::Observable<Loaded>::just(Route::pop());
            case Action::openRosterRules:
            case Action::openRoster: break;
            }
            if (!rosterRepository) return rx::Observable<Loaded>::just(std::nullopt);
            const bool rules = action == Action::openRosterRules;
            return rosterRepository->getRosterInfo().map(
                [rules, itemRelay](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
                    if (!result) return std::nullopt;
                    const auto options = itemRelay.value().rosterOptions;
                    if (rules) return Route::rosterRules(result.value(), options);
                    return Route::myRoster(result.value(), options.underOptions);
                });
        });
    return routes.subscribe([trigger](const Loaded& route) {
        if (route) trigger(*route);
    });
}

} // namespace drovo
