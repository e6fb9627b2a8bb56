/*
 * Bundles what the screens of one market kind work with, typed by that kind's item and repository.
 * The constructor takes everything at once, and the members are read directly afterwards. The
 * services are shared pointers, so they live at least as long as the container, while the relay is
 * a member that carries the item.
 */
#pragma once
// A kind's container: the shared services, the kind's own repository, the
// players and roster repositories of this market, and the item relay.
#include <memory>
#include <utility>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

template <class Item, class Repository>
class MarketsPlayKindDIContainer {
public:
    // Each pointer is taken by value and moved into its member. Members carry the parameters'
    // names, so inside the parentheses the name means the parameter.
    MarketsPlayKindDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                               std::shared_ptr<MarketsUserRepository> userRepository, std::shared_ptr<Repository> repository,
                               std::shared_ptr<MarketsPlayRepository> playersRepository,
                               std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                               std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, const Item& item)
        : leagueRepository(std::move(leagueRepository)),
          userRepository(std::move(userRepository)),
          repository(std::move(repository)),
          playersRepository(std::move(playersRepository)),
          rosterRepository(std::move(rosterRepository)),
          sponsorUseCase(std::move(sponsorUseCase)),
          relay(item) {}

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<Repository> repository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    // Seeded with the item given at construction, so a subscriber gets a current item at once
    // instead of waiting for the first change.
    const rx::BehaviorRelay<Item> relay;
};

} // namespace drovo
