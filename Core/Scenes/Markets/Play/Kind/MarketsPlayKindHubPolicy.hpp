#pragma once
// How a kind's hub policy is built from the kind's own types: its item
// relay, repository and router. Included by the kinds' hub .cpp files only.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// What a failed reload writes: nothing (a newer item stays), the relay's
// current item again (the hub is rebuilt), or the item held when that reload began.
enum class MarketsPlayHubReloadFailure { keep, rewrite, restore };
// Whether a market the relay holds as closed is reloaded still, or left as it is.
enum class MarketsPlayHubClosedMarket { reload, keep };

// The policy of a kind whose item lives in `relay`: every appearance but the
// first reloads the market the relay held first (the one the module opened)
// with `load(repository, division, marketId)`, a newer reload replacing one
// under way; `kindSections` gets the kind's item; the routes go to `*router`
// as the kind's (the roster's routes with the relay's roster options then),
// or as they are to a router of the hub's routes.
template <class Item, class Repository, class Load, class Route, class KindSections>
MarketsPlayKindHubPolicy marketsPlayKindHubPolicy(rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> repository,
                                                  Load load, MarketsPlayHubReloadFailure failure,
                                                  MarketsPlayHubClosedMarket closed, ui::StrongRouter<Route>* router,
                                                  KindSections kindSections) {
    MarketsPlayKindHubPolicy policy;
    policy.items = relay.asObservable().map(
        [](const Item& item) -> std::shared_ptr<const MarketsPlayItem> { return std::make_shared<const Item>(item); });
    policy.reloads = [relay, repository, load, failure, closed](const rx::PublishRelay<rx::Void>& refreshData) {
        const auto opened = relay.value();
        using Reloaded = std::optional<Item>;
        auto reloads = refreshData.asObservable().skip(1).flatMapLatest(
            [relay, repository, load, failure, closed, division = opened.division, marketId = opened.id](const rx::Void&) {
                const auto held = relay.value();
                if (closed == MarketsPlayHubClosedMarket::keep &&
                    static_cast<const MarketsPlayItem&>(held).state() == MarketsPlayGenericState::closed)
                    return rx::Observable<Reloaded>::empty();
                const Reloaded failed = failure == MarketsPlayHubReloadFailure::restore ? Reloaded(held) : std::nullopt;
                if (!repository) return rx::Observable<Reloaded>::just(failed);
                return load(*repository, division, marketId)
                    .map([](const Item& item) -> Reloaded { return item; })
                    .catchAndReturn(failed);
            });
        return reloads.subscribe([relay, failure](const Reloaded& item) {
            if (item) relay.accept(*item);
            else if (failure == MarketsPlayHubReloadFailure::rewrite) relay.accept(relay.value());
        });
    };
    policy.kindSections = [kindSections](const MarketsPlayItem& item) { return kindSections(static_cast<const Item&>(item)); };
    // The router is the kind's view model's own: the policy must not keep it.
    policy.open = [router, relay](const MarketsPlayHubRoute& route) {
        using K = MarketsPlayHubRoute::Kind;
        if constexpr (std::is_same_v<Route, MarketsPlayHubRoute>) {
            router->trigger(route);
        } else {
            switch (route.kind) {
            case K::rules: router->trigger(Route::rules()); return;
            case K::pop: router->trigger(Route::pop()); return;
            case K::main: return;
            case K::rosterRules:
                if (route.rosterInfo) router->trigger(Route::rosterRules(*route.rosterInfo, relay.value().rosterOptions));
                return;
            case K::myRoster:
                if (route.rosterInfo)
                    router->trigger(Route::myRoster(*route.rosterInfo, relay.value().rosterOptions.underOptions));
                return;
            }
        }
    };
    return policy;
}

// A cell of the kind's drawn by `Cell`, configured with the row's `Model`.
template <class Cell, class Model>
MarketsPlayKindHubController::KindCell marketsPlayKindHubCell() {
    return {[](ui::CollectionView& collection) { collection.registerClass<Cell>(Cell::typeName); },
            [](ui::CollectionView& collection, ui::IndexPath path,
               const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
                auto cell = collection.dequeue<Cell>(Cell::typeName, path);
                if (cell && row.kindRow) cell->configure(*std::static_pointer_cast<const Model>(row.kindRow));
                return cell;
            }};
}

// A kind's hub whose rows `Cell` draws: its analytics name, its collection's
// identifier and the headers of its sections in order.
template <class Cell, class Model>
MarketsPlayKindHubController::Kind marketsPlayKindHubKind(std::string screenName, std::string collectionIdentifier,
                                                          std::vector<std::string> headerTitles) {
    MarketsPlayKindHubController::Kind kind;
    kind.screenName = std::move(screenName);
    kind.collectionIdentifier = std::move(collectionIdentifier);
    kind.headerTitles = std::move(headerTitles);
    kind.rowCell = marketsPlayKindHubCell<Cell, Model>();
    return kind;
}

} // namespace drovo
