/*
 * Wires the players list together by hand: seven shared repositories go in, and use cases, their
 * bundles and the filter view model come out. The factories call one another, makeFilterViewModel
 * through makeFilterUseCases to makeFiltersUseCase, and they are virtual, so overriding an inner
 * one also changes what the outer ones build. The repositories are shared, so use cases made by
 * one container read through the same instances.
 */
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Persistence/Repositories/ChampionshipRealmRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRealmRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRealmRepository.hpp"
#include "Core/Persistence/Repositories/TeamRealmRepository.hpp"
#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"

namespace drovo {

// The concrete repository classes are named only here; the factories below work with the types
// declared in the header.
PlayersListDIContainer::PlayersListDIContainer()
    : repository(std::make_shared<PlayersListRelamRepository>()),
      leagueRepository(std::make_shared<LeagueRealmRepository>()),
      teamsRepository(std::make_shared<TeamRealmRepository>()),
      playersRepository(std::make_shared<PlayerRealmRepository>()),
      championshipTeamsRepository(std::make_shared<ChampionshipTeamRepositoryRealmRepository>()),
      championshipsRepository(std::make_shared<ChampionshipRealmRepository>()),
      optionsRepository(std::make_shared<OptionsRealmRepository>()) {}

PlayersListDIContainer::~PlayersListDIContainer() = default;

std::shared_ptr<PlayersListFilterGetFiltersUseCase> PlayersListDIContainer::makeFiltersUseCase() {
    return std::make_shared<PlayersListFilterGetFiltersUseCase>(optionsRepository, leagueRepository);
}

std::shared_ptr<PlayersListFilterUseCases> PlayersListDIContainer::makeFilterUseCases() {
    auto bundle = std::make_shared<PlayersListFilterUseCases>();
    bundle->sortingCriteriaUseCase = std::make_shared<PlayersListFilterGetSortingCriteriaUseCase>(optionsRepository);
    bundle->filtersUseCase = makeFiltersUseCase();
    bundle->currentDivision = std::make_shared<PlayersListFilterGetCurrentTeamDivisionUseCase>(teamsRepository);
    // Both ranges are measured over the whole player repository, so their bounds do not shrink as
    // filters are applied.
    bundle->xevpRange = std::make_shared<PlayersListFilterGetXEVpRangeUseCase>(playersRepository);
    bundle->quotationRange = std::make_shared<PlayersListFilterGetQuotationRangeUseCase>(playersRepository);
    // This one needs no repository: the criterion and the ranges arrive as arguments of its
    // execute.
    bundle->rangeFilterViewModel = std::make_shared<PlayersListFilterGetRangeViewModelUseCase>();
    bundle->teamsViewModels = std::make_shared<PlayersListFilterGetTeamsViewModelsUseCase>(championshipTeamsRepository);
    bundle->championshipsViewModels =
        std::make_shared<PlayersListFilterGetChampionshipsViewModelsUseCase>(championshipsRepository);
    bundle->divisionsViewModels = std::make_shared<PlayersListFilterGetDivisionsViewModelsUseCase>(leagueRepository);
    return bundle;
}

std::shared_ptr<PlayersListFilterViewModel> PlayersListDIContainer::makeFilterViewModel(PlayersListType type) {
    auto league = leagueRepository->storedLeague(LeagueInfo::shared().leagueIdentifier());
    // A missing league counts as not velandra, the same choice PlayersListFilterGetFiltersUseCase
    // makes, so the bar and its role filter agree.
    const bool isVelandra = league && league->type == LeagueType::velandra;
    // Sorting starts at role, which PlayersListFilterGetSortingCriteriaUseCase puts first in each
    // of its lists, so the start value is always on offer.
    return std::make_shared<PlayersListFilterViewModel>(PlayersListSortingCriteria::role, makeFilterUseCases(), isVelandra, type);
}

std::shared_ptr<PlayersListGetPlayersUseCase> PlayersListDIContainer::makeGetPlayersUseCase() {
    return std::make_shared<PlayersListGetPlayersUseCase>(repository, optionsRepository, leagueRepository, playersRepository);
}

std::shared_ptr<PlayersListGetCellViewModelsUseCase> PlayersListDIContainer::makeGetCellViewModelsUseCase() {
    return std::make_shared<PlayersListGetCellViewModelsUseCase>(leagueRepository, optionsRepository, championshipsRepository);
}

std::shared_ptr<PlayersListUseCases> PlayersListDIContainer::makePlayersListUseCases(ui::StrongRouter<PlayersListRoute> router) {
    auto bundle = std::make_shared<PlayersListUseCases>();
    bundle->getPlayers = makeGetPlayersUseCase();
    bundle->filterPlayers = std::make_shared<PlayersListFilterPlayersUseCase>(leagueRepository);
    bundle->getCellViewModels = makeGetCellViewModelsUseCase();
    bundle->getEmptyViewModel = std::make_shared<PlayersListGetEmptyViewModelUseCase>();
    // The router is moved because nothing after this line uses it; sharing is the one use case in
    // this bundle that receives it.
    bundle->shareReleasedPlayers = std::make_shared<PlayersListShareReleasedPlayersUseCase>(std::move(router));
    return bundle;
}

} // namespace drovo
