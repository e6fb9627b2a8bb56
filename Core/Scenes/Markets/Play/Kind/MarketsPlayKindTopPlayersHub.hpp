#pragma once
// The hub of a kind that lists its market's top players with their
// quotations (the quotation and standard kinds): the shared sections and,
// while the market runs in the user's division, the top players under "Top
// player per ruolo". A failed reload writes nothing: the item on screen (or a
// newer one, a purchase's) stays. The kind's repository gives
// `getItem(division, marketId)` and `topPlayers(item)`. A kind names the view
// model as an alias and the controller as a thin subclass (its class name,
// analytics name and collection identifier).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubPolicy.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayQuotationHubLayoutProvider;

using MarketsPlayTopPlayers = std::vector<std::pair<MarketsPlayer, std::int64_t>>;

// The top players' section, in order; empty without a league.
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlayTopPlayersHubSections(const MarketsPlayTopPlayers& tops,
                                                                                const MarketsLeagueRepository* leagueRepository);
// How those hubs draw them: the top player's cell under "Top player per ruolo".
CORE_EXPORT MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(std::string screenName,
                                                                            std::string collectionIdentifier);

template <class Item, class Repository, class Route>
class MarketsPlayKindTopPlayersHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<Route>;
    MarketsPlayKindTopPlayersHubViewModel(rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> items,
                                          std::shared_ptr<MarketsPlayRosterRepository> roster,
                                          std::shared_ptr<MarketsLeagueRepository> league,
                                          std::shared_ptr<MarketsUserRepository> user,
                                          std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
        : MarketsPlayKindHubViewModel(
              marketsPlayKindHubPolicy(
                  relay, items,
                  [](const Repository& repository, const std::string& division, const std::string& marketId) {
                      return repository.getItem(division, marketId);
                  },
                  MarketsPlayHubReloadFailure::keep, MarketsPlayHubClosedMarket::reload, &router,
                  [items, league](const Item& item) {
                      return marketsPlayTopPlayersHubSections(items ? items->topPlayers(item) : MarketsPlayTopPlayers{},
                                                              league.get());
                  }),
              std::move(roster), league, std::move(user), std::move(sponsor)),
          itemRelay(std::move(relay)), repository(std::move(items)), router(std::move(strong)) {}

    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
    Router router;
};

template <class ViewModel>
class MarketsPlayKindTopPlayersHubController : public MarketsPlayKindHubController {
public:
    MarketsPlayKindTopPlayersHubController(const char* className, std::shared_ptr<ViewModel> model,
                                           std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> provider,
                                           std::string screenName, std::string collectionIdentifier)
        : MarketsPlayKindHubController(ClassName(className), model, provider,
                                       marketsPlayTopPlayersHubKind(std::move(screenName), std::move(collectionIdentifier))),
          viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

    const std::shared_ptr<ViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
