#pragma once
// The market-play hub's entry as the markets list opens it: the container
// with the repositories the list shares, and a coordinator on the list's
// navigation stack. Until the hub's modules land, a route pushes a hub page
// naming the market's kind and name.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlayDIContainer {
public:
    MarketsPlayDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                           std::shared_ptr<MarketsUserRepository> userRepository,
                           std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

class CORE_EXPORT MarketsPlayCoordinator : public ui::Coordinator<MarketsPlayRoute> {
public:
    MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<MarketsPlayDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsPlayRoute route) override;

    const std::shared_ptr<MarketsPlayDIContainer> diContainer;
};

// The case's name ("token", "quotation", ...).
CORE_EXPORT const char* marketsPlayRouteName(MarketsPlayRoute::Kind kind);

} // namespace drovo
