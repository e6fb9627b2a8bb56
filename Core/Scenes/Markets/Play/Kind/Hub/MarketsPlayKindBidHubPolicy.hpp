#pragma once
// The bid kinds' hub model built on the shared hub policy. Included by the
// kinds' hub .cpp files only.
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"

namespace drovo {

template <class Item, class Repository, class Route>
MarketsPlayKindBidHubViewModel<Item, Repository, Route>::MarketsPlayKindBidHubViewModel(
    Load load, Sections sections, rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> items,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : MarketsPlayKindHubViewModel(marketsPlayKindHubPolicy(
                                      relay, items,
                                      [load](const Repository& repository, const std::string& division,
                                             const std::string& marketId) { return (repository.*load)(division, marketId); },
                                      MarketsPlayHubReloadFailure::rewrite, MarketsPlayHubClosedMarket::keep, &router,
                                      [items, league, sections = std::move(sections)](const Item& item) {
                                          return sections(item, items.get(), league.get());
                                      }),
                                  std::move(roster), league, std::move(user), std::move(sponsor)),
      itemRelay(std::move(relay)),
      repository(std::move(items)),
      router(std::move(strong)) {}

} // namespace drovo
