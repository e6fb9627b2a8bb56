#pragma once
// Builds the players list's objects: database-backed repositories filled at
// creation, and on every call new use-case bundles and a new filter view
// model. Caches nothing else.
#include <memory>

#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Players/List/PlayersListRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class ChampionshipRepository;
class ChampionshipTeamRepository;
class LeagueRepository;
class OptionsRepository;
class PlayerRepository;
class PlayersListRepository;
class TeamRepository;
class PlayersListFilterGetFiltersUseCase;
class PlayersListFilterUseCases;
class PlayersListFilterViewModel;
class PlayersListGetCellViewModelsUseCase;
class PlayersListGetPlayersUseCase;
class PlayersListUseCases;

class CORE_EXPORT PlayersListDIContainer {
public:
    PlayersListDIContainer();
    virtual ~PlayersListDIContainer();

    virtual std::shared_ptr<PlayersListFilterGetFiltersUseCase> makeFiltersUseCase();
    virtual std::shared_ptr<PlayersListFilterUseCases> makeFilterUseCases();
    // The bar for the list kind, in the current league's role system (the
    // stored league of the context; classic without it).
    virtual std::shared_ptr<PlayersListFilterViewModel> makeFilterViewModel(PlayersListType type);
    virtual std::shared_ptr<PlayersListGetPlayersUseCase> makeGetPlayersUseCase();
    virtual std::shared_ptr<PlayersListGetCellViewModelsUseCase> makeGetCellViewModelsUseCase();
    virtual std::shared_ptr<PlayersListUseCases> makePlayersListUseCases(ui::StrongRouter<PlayersListRoute> router);

    std::shared_ptr<PlayersListRepository> repository;
    std::shared_ptr<LeagueRepository> leagueRepository;
    std::shared_ptr<TeamRepository> teamsRepository;
    std::shared_ptr<PlayerRepository> playersRepository;
    std::shared_ptr<ChampionshipTeamRepository> championshipTeamsRepository;
    std::shared_ptr<ChampionshipRepository> championshipsRepository;
    std::shared_ptr<OptionsRepository> optionsRepository;
};

} // namespace drovo
