#pragma once
// The hub of a bid kind (the sealed bids' rounds, the smart auction's latest
// auctions): the shared hub whose model keeps the kind's item relay,
// repository and router, and whose screen keeps the typed model and layout.
// The two kinds' hubs differ only in their rows, the reload they ask and
// their analytics name, which the kind's thin subclasses state. The model's
// constructor is in `MarketsPlayKindBidHubPolicy.hpp`, for the kind's hub .cpp.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// A failed reload writes the relay's item back; a closed market is never
// reloaded; the first appearance finds the item fresh from the markets list.
template <class Item, class Repository, class Route>
class MarketsPlayKindBidHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<Route>;
    // The opened market again: division, market.
    using Load = rx::Observable<Item> (Repository::*)(const std::string& division, const std::string& marketId) const;
    // The kind's own sections of an item, asked while the market runs in the user's division.
    using Sections =
        std::function<std::vector<MarketsPlayHubSection>(const Item&, const Repository*, const MarketsLeagueRepository*)>;

    MarketsPlayKindBidHubViewModel(Load load, Sections sections, rx::BehaviorRelay<Item> relay,
                                   std::shared_ptr<Repository> items, std::shared_ptr<MarketsPlayRosterRepository> roster,
                                   std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
                                   std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong);

    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
    Router router;
};

template <class ViewModel, class Provider>
class MarketsPlayKindBidHubController : public MarketsPlayKindHubController {
public:
    MarketsPlayKindBidHubController(const char* className, std::shared_ptr<ViewModel> model, std::shared_ptr<Provider> provider,
                                    Kind kind)
        : MarketsPlayKindHubController(ClassName(className), model, provider, std::move(kind)), viewModel(std::move(model)),
          layoutProvider(std::move(provider)) {}

    const std::shared_ptr<ViewModel> viewModel;
    const std::shared_ptr<Provider> layoutProvider;
};

// The hub tab of a kind's container: a new model over the container's item,
// repositories and sponsor, its screen the layout's delegate once made.
template <class Controller, class Provider, class Container, class Router>
std::shared_ptr<Controller> marketsPlayKindBidHubScreen(const Container& c, Router router) {
    using ViewModel = typename std::remove_cvref_t<decltype(Controller::viewModel)>::element_type;
    auto provider = std::make_shared<Provider>();
    auto controller = std::make_shared<Controller>(
        std::make_shared<ViewModel>(c.relay, c.repository, c.rosterRepository, c.leagueRepository, c.userRepository,
                                    c.sponsorUseCase, std::move(router)),
        provider);
    provider->delegate = controller;
    return controller;
}

} // namespace drovo
