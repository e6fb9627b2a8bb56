#pragma once
// The players list's use cases: loading the two source lists, the small
// answers of the filter bar (criteria offered, sections, the user's division,
// value ranges, chips and badges, the range slider's model), the empty
// state, and the two bundles the screen and its filter bar hold. Synchronous;
// a missing database, league, login or record gives an empty answer.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/Competition/Championship.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterDivisionCellViewModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class ChampionshipRepository;
class ChampionshipTeamRepository;
class LeagueRepository;
class OptionsRepository;
class PlayerRepository;
class PlayersListRepository;
class TeamRepository;
class PlayersListFilterPlayersUseCase;
class PlayersListGetCellViewModelsUseCase;
class PlayersListShareReleasedPlayersUseCase;

struct PlayersListData {
    std::vector<PlayersListPlayer> allPlayers;
    std::map<std::string, std::vector<PlayersListPlayer>> releasedPlayers;
};

// The current league's divisions: the stored league of `LeagueInfo`'s
// identifier, else the single division "A".
CORE_EXPORT std::vector<std::string> playersListDivisions(const LeagueRepository& leagues);

class CORE_EXPORT PlayersListGetPlayersUseCase {
public:
    PlayersListGetPlayersUseCase(std::shared_ptr<PlayersListRepository> repository,
                                 std::shared_ptr<OptionsRepository> optionsRepository,
                                 std::shared_ptr<LeagueRepository> leagueRepository,
                                 std::shared_ptr<PlayerRepository> playersRepository);
    // `all`: every active player, each with the first team by name of every
    // division holding him (none with same players or hidden rosters).
    // `released`: per division, the players no team of it owns.
    PlayersListData execute(PlayersListType type) const;

    std::shared_ptr<PlayersListRepository> repository;
    std::shared_ptr<OptionsRepository> optionsRepository;
    std::shared_ptr<LeagueRepository> leagueRepository;
    std::shared_ptr<PlayerRepository> playersRepository;
};

class CORE_EXPORT PlayersListGetEmptyViewModelUseCase {
public:
    // An empty source wins over an empty result.
    MarketsPlayEmptyViewModel execute(bool isListEmpty, bool isResultEmpty) const;
};

class CORE_EXPORT PlayersListFilterGetSortingCriteriaUseCase {
public:
    explicit PlayersListFilterGetSortingCriteriaUseCase(std::shared_ptr<OptionsRepository> optionsRepository);
    // Five with same players allowed; else six, and `team` last on the all list.
    std::vector<PlayersListSortingCriteria> execute(PlayersListType type) const;
    std::shared_ptr<OptionsRepository> optionsRepository;
};

class CORE_EXPORT PlayersListFilterGetQuotationRangeUseCase {
public:
    explicit PlayersListFilterGetQuotationRangeUseCase(std::shared_ptr<PlayerRepository> playersRepository);
    // Smallest and largest current quotation; 1...100 without players.
    PlayersListFilterRange execute() const;
    std::shared_ptr<PlayerRepository> playersRepository;
};

class CORE_EXPORT PlayersListFilterGetXEVpRangeUseCase {
public:
    explicit PlayersListFilterGetXEVpRangeUseCase(std::shared_ptr<PlayerRepository> playersRepository);
    // Smallest and largest XEVp; 1...1000 without players.
    PlayersListFilterRange execute() const;
    std::shared_ptr<PlayerRepository> playersRepository;
};

class CORE_EXPORT PlayersListFilterGetFiltersUseCase {
public:
    PlayersListFilterGetFiltersUseCase(std::shared_ptr<OptionsRepository> optionsRepository,
                                       std::shared_ptr<LeagueRepository> leagueRepository);
    // [division], teams, classic or Velandra roles, range, age.
    std::vector<PlayersListFilters> execute() const;
    std::shared_ptr<OptionsRepository> optionsRepository;
    std::shared_ptr<LeagueRepository> leagueRepository;
};

class CORE_EXPORT PlayersListFilterGetCurrentTeamDivisionUseCase {
public:
    explicit PlayersListFilterGetCurrentTeamDivisionUseCase(std::shared_ptr<TeamRepository> teamRepository);
    // The user's team's division; "A" when it cannot be found.
    std::string execute() const;
    std::shared_ptr<TeamRepository> teamRepository;
};

class CORE_EXPORT PlayersListFilterGetRangeViewModelUseCase {
public:
    PlayersListFilterRangeViewModel execute(PlayersListSortingCriteria criterion, PlayersListFilterRange xevpRange,
                                            PlayersListFilterRange quotationRange, PlayersListFilterRange selectedXevpRange,
                                            PlayersListFilterRange selectedQuotationRange) const;
};

class CORE_EXPORT PlayersListFilterGetTeamsViewModelsUseCase {
public:
    explicit PlayersListFilterGetTeamsViewModelsUseCase(std::shared_ptr<ChampionshipTeamRepository> teamsRepository);
    std::vector<ChampionshipTeam> teams() const;
    std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> execute(const std::vector<ChampionshipTeam>& teams,
                                                                      const std::set<std::int64_t>& selectedTeamsId) const;
    std::shared_ptr<ChampionshipTeamRepository> teamsRepository;
};

class CORE_EXPORT PlayersListFilterGetChampionshipsViewModelsUseCase {
public:
    explicit PlayersListFilterGetChampionshipsViewModelsUseCase(std::shared_ptr<ChampionshipRepository> championshipsRepository);
    std::vector<Championship> championships() const;
    std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> execute(
        const std::vector<Championship>& championships, const std::set<std::int64_t>& selectedChampionshipsId) const;
    std::shared_ptr<ChampionshipRepository> championshipsRepository;
};

class CORE_EXPORT PlayersListFilterGetDivisionsViewModelsUseCase {
public:
    explicit PlayersListFilterGetDivisionsViewModelsUseCase(std::shared_ptr<LeagueRepository> leagueRepository);
    // Reads the divisions once, then one chip list per division value.
    rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>> execute(
        const rx::BehaviorRelay<std::string>& selectedDivision) const;
    // The chips of the divisions for one chosen division (exact equality).
    static std::vector<PlayersListFilterDivisionCellViewModel> chips(const std::vector<std::string>& divisions,
                                                                     const std::string& selected);
    std::shared_ptr<LeagueRepository> leagueRepository;
};

class CORE_EXPORT PlayersListFilterUseCases {
public:
    std::shared_ptr<PlayersListFilterGetSortingCriteriaUseCase> sortingCriteriaUseCase;
    std::shared_ptr<PlayersListFilterGetFiltersUseCase> filtersUseCase;
    std::shared_ptr<PlayersListFilterGetCurrentTeamDivisionUseCase> currentDivision;
    std::shared_ptr<PlayersListFilterGetXEVpRangeUseCase> xevpRange;
    std::shared_ptr<PlayersListFilterGetQuotationRangeUseCase> quotationRange;
    std::shared_ptr<PlayersListFilterGetRangeViewModelUseCase> rangeFilterViewModel;
    std::shared_ptr<PlayersListFilterGetTeamsViewModelsUseCase> teamsViewModels;
    std::shared_ptr<PlayersListFilterGetChampionshipsViewModelsUseCase> championshipsViewModels;
    std::shared_ptr<PlayersListFilterGetDivisionsViewModelsUseCase> divisionsViewModels;
};

class CORE_EXPORT PlayersListUseCases {
public:
    std::shared_ptr<PlayersListGetPlayersUseCase> getPlayers;
    std::shared_ptr<PlayersListFilterPlayersUseCase> filterPlayers;
    std::shared_ptr<PlayersListGetCellViewModelsUseCase> getCellViewModels;
    std::shared_ptr<PlayersListGetEmptyViewModelUseCase> getEmptyViewModel;
    std::shared_ptr<PlayersListShareReleasedPlayersUseCase> shareReleasedPlayers;
};

} // namespace drovo
