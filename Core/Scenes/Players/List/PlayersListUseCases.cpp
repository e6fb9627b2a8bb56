/*
 * Supplies the players list and its filter bar with data, caching nothing between calls. Loading
 * produces either released players by division or all players with their owners, while the filter
 * use cases work out which sorting orders, filters, ranges, badges and chips to offer. They rest
 * on common rules: the league is the one LeagueInfo names, the fallback division is "A", and
 * allowing shared players drops the owners, the sorting by owner and the division filter.
 */
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"

#include <algorithm>
#include <unordered_map>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Repositories/ChampionshipRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRepository.hpp"
#include "Core/Persistence/Repositories/TeamRepository.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Shared/Players/PlayerRepository.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// division copies the name and roleText then takes it by move. Members initialise in declaration
// order, so division must stay declared before roleText, or it would copy a string already moved
// from.
PlayersListFilterDivisionCellViewModel::PlayersListFilterDivisionCellViewModel(std::string name, bool isSelected)
    : division(name),
      containerBackgroundColor(playersListLightColor(isSelected ? "primaryContainer" : "surface")),
      containerBorderColor(playersListLightColor(isSelected ? "primary" : "onSurface")),
      containerAlpha(isSelected ? 1.0 : 0.5),
      roleTextColor(playersListLightColor(isSelected ? "primary" : "onSurface")),
      roleText(std::move(name)) {}

// Without a stored league there is a single division "A". A stored league is taken as it is: if
// its division list is empty, the loops over it simply do nothing.
std::vector<std::string> playersListDivisions(const LeagueRepository& leagues) {
    auto league = leagues.storedLeague(LeagueInfo::shared().leagueIdentifier());
    if (!league) return {"A"};
    return league->divisions;
}

// MARK: - Loading

PlayersListGetPlayersUseCase::PlayersListGetPlayersUseCase(std::shared_ptr<PlayersListRepository> repository,
                                                           std::shared_ptr<OptionsRepository> optionsRepository,
                                                           std::shared_ptr<LeagueRepository> leagueRepository,
                                                           std::shared_ptr<PlayerRepository> playersRepository)
    : repository(std::move(repository)),
      optionsRepository(std::move(optionsRepository)),
      leagueRepository(std::move(leagueRepository)),
      playersRepository(std::move(playersRepository)) {}

PlayersListData PlayersListGetPlayersUseCase::execute(PlayersListType type) const {
    PlayersListData data;
    if (type == PlayersListType::released) {
        for (const auto& division : playersListDivisions(*leagueRepository)) {
            std::vector<PlayersListPlayer> released;
            for (const auto& player : repository->getReleasedPlayers(division))
                released.emplace_back(player, std::vector<Team>{});
            // A division with no released player still gets an entry, holding an empty list.
            data.releasedPlayers[division] = std::move(released);
        }
        return data;
    }
    const bool samePlayers = optionsRepository->samePlayersAllowed();
    const auto players = playersRepository->getPlayers();
    data.allPlayers.reserve(players.size());
    if (samePlayers || optionsRepository->rostersHidden()) {
        // Hidden rosters and shared players: no owner is shown.
        for (const auto& player : players) data.allPlayers.emplace_back(player, std::vector<Team>{});
        return data;
    }
    // Each division's teams are read once, by name; the first holding a player owns him.
    std::vector<std::unordered_map<std::int64_t, Team>> owners;
    const auto leagueId = LeagueInfo::shared().leagueIdentifier();
    auto realm = RealmManager::shared().realm();
    for (const auto& division : playersListDivisions(*leagueRepository)) {
        std::unordered_map<std::int64_t, Team> byPlayer;
        // Without a database the map stays empty but is still added, so the players are listed
        // with no owner.
        if (realm)
            for (const auto& team : RLM_Fantasquadre::allInLeague(leagueId, division, realm)) {
                if (!team) continue;
                const auto value = team->team();
                // emplace leaves an id that is already present alone, which is what lets the first
                // team win: with player 7 on the rosters of two teams, the second insert does
                // nothing. Assigning through [] would let the last team win.
                for (auto id : team->playerIds()) byPlayer.emplace(id, value);
            }
        owners.push_back(std::move(byPlayer));
    }
    for (const auto& player : players) {
        std::vector<Team> teams;
        for (const auto& division : owners) {
            auto found = division.find(player.id);
            // The teams follow the order of the divisions and skip those where nobody holds the
            // player: owned in A and C but not in B, he gets two teams, A's and then C's.
            if (found != division.end()) teams.push_back(found->second);
        }
        data.allPlayers.emplace_back(player, teams);
    }
    return data;
}

MarketsPlayEmptyViewModel PlayersListGetEmptyViewModelUseCase::execute(bool isListEmpty, bool isResultEmpty) const {
    // The empty list is tested first: with no players at all the result may be empty too, and the
    // message must not blame the search.
    if (isListEmpty) return {localizedString("players_list.no_players_available"), "markets_placeholder_rows", false};
    if (isResultEmpty) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {"", "", true};
}

// MARK: - Filter bar

PlayersListFilterGetSortingCriteriaUseCase::PlayersListFilterGetSortingCriteriaUseCase(
    std::shared_ptr<OptionsRepository> optionsRepository)
    : optionsRepository(std::move(optionsRepository)) {}

std::vector<PlayersListSortingCriteria> PlayersListFilterGetSortingCriteriaUseCase::execute(PlayersListType type) const {
    using C = PlayersListSortingCriteria;
    // Shared players are loaded without owners, so there is no team order to offer, and xevp is
    // left out too. That makes five criteria here, against six for the released list and seven for
    // the full one.
    if (optionsRepository->samePlayersAllowed())
        return {C::role, C::name, C::averageFantasyMark, C::quotation, C::championshipTeam};
    std::vector<C> criteria{C::role, C::name, C::averageFantasyMark, C::quotation, C::xevp, C::championshipTeam};
    // Released players are loaded with empty team lists, so sorting by team is offered for the
    // full list only.
    if (type == PlayersListType::all) criteria.push_back(C::team);
    return criteria;
}

namespace {

template <class Value>
PlayersListFilterRange playersListValueRange(const PlayerRepository& players, Value value, PlayersListFilterRange whenEmpty) {
    const auto all = players.getPlayers();
    if (all.empty()) return whenEmpty;
    // Seeding from the first player keeps invented bounds out: values 12, 3 and 40 take the range
    // from 12-12 to 3-12 to 3-40, whereas a minimum starting at 0 would never rise to 3. A single
    // player gives equal ends.
    PlayersListFilterRange range{value(all.front()), value(all.front())};
    for (const auto& player : all) {
        range.min = std::min(range.min, value(player));
        range.max = std::max(range.max, value(player));
    }
    return range;
}

// id and image let one loop serve teams and championships. Items 5 and 9 with 9 selected give 5 at
// alpha 0.5 and 9 at 1.0, in the items' order; a selected id with no item gives no badge.
template <class Item, class Id, class Image>
std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> playersListBadges(const std::vector<Item>& items,
                                                                            const std::set<std::int64_t>& selected, Id id,
                                                                            Image image) {
    std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> badges;
    badges.reserve(items.size());
    for (const auto& item : items) {
        const bool chosen = selected.contains(id(item));
        badges.push_back({id(item), image(item), playersListLightColor(chosen ? "primary" : "onSurface"), chosen ? 1.0 : 0.5});
    }
    return badges;
}

} // namespace

PlayersListFilterGetQuotationRangeUseCase::PlayersListFilterGetQuotationRangeUseCase(
    std::shared_ptr<PlayerRepository> playersRepository)
    : playersRepository(std::move(playersRepository)) {}

PlayersListFilterRange PlayersListFilterGetQuotationRangeUseCase::execute() const {
    return playersListValueRange(*playersRepository, [](const Player& p) { return p.currentQuotation; }, {1, 100});
}

PlayersListFilterGetXEVpRangeUseCase::PlayersListFilterGetXEVpRangeUseCase(std::shared_ptr<PlayerRepository> playersRepository)
    : playersRepository(std::move(playersRepository)) {}

PlayersListFilterRange PlayersListFilterGetXEVpRangeUseCase::execute() const {
    return playersListValueRange(*playersRepository, [](const Player& p) { return p.xevQuotation; }, {1, 1000});
}

PlayersListFilterGetFiltersUseCase::PlayersListFilterGetFiltersUseCase(std::shared_ptr<OptionsRepository> optionsRepository,
                                                                       std::shared_ptr<LeagueRepository> leagueRepository)
    : optionsRepository(std::move(optionsRepository)), leagueRepository(std::move(leagueRepository)) {}

std::vector<PlayersListFilters> PlayersListFilterGetFiltersUseCase::execute() const {
    using F = PlayersListFilters;
    const auto league = leagueRepository->storedLeague(LeagueInfo::shared().leagueIdentifier());
    std::vector<F> filters{F::teams, league && league->type == LeagueType::velandra ? F::velandraRoles : F::classicRoles};
    // league must be tested before its divisions are read. Two or more divisions put the filter in
    // front, giving division, teams, roles, range, age; with one division there is nothing to
    // choose, so it is left out.
    if (!optionsRepository->samePlayersAllowed() && league && league->divisions.size() > 1)
        filters.insert(filters.begin(), F::division);
    filters.push_back(F::range);
    filters.push_back(F::age);
    return filters;
}

PlayersListFilterGetCurrentTeamDivisionUseCase::PlayersListFilterGetCurrentTeamDivisionUseCase(
    std::shared_ptr<TeamRepository> teamRepository)
    : teamRepository(std::move(teamRepository)) {}

std::string PlayersListFilterGetCurrentTeamDivisionUseCase::execute() const {
    auto team = teamRepository->currentTeam();
    // This is the same "A" that playersListDivisions falls back to, so with neither a league nor a
    // team stored the current division still matches the one chip.
    return team ? team->division : "A";
}

PlayersListFilterRangeViewModel PlayersListFilterGetRangeViewModelUseCase::execute(
    PlayersListSortingCriteria criterion, PlayersListFilterRange xevpRange, PlayersListFilterRange quotationRange,
    PlayersListFilterRange selectedXevpRange, PlayersListFilterRange selectedQuotationRange) const {
    // Any criterion other than quotation falls to xevp. The flag picks title, bounds and selection
    // together, so they describe the same quantity: quotation with bounds 1-100 and selection
    // 10-40 gives 1, 100, 10, 40 after the title.
    const bool quotation = criterion == PlayersListSortingCriteria::quotation;
    const auto& bounds = quotation ? quotationRange : xevpRange;
    const auto& selected = quotation ? selectedQuotationRange : selectedXevpRange;
    return {localizedString(quotation ? "players_list.quotation_range_filter.title" : "players_list.xevp_range_filter.title"),
            static_cast<float>(bounds.min), static_cast<float>(bounds.max), static_cast<float>(selected.min),
            static_cast<float>(selected.max)};
}

PlayersListFilterGetTeamsViewModelsUseCase::PlayersListFilterGetTeamsViewModelsUseCase(
    std::shared_ptr<ChampionshipTeamRepository> teamsRepository)
    : teamsRepository(std::move(teamsRepository)) {}

// Reading the teams is kept apart from execute, which works on the list it is handed, so badges
// can be rebuilt for a new selection without going back to the repository.
std::vector<ChampionshipTeam> PlayersListFilterGetTeamsViewModelsUseCase::teams() const { return teamsRepository->getTeams(); }

std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> PlayersListFilterGetTeamsViewModelsUseCase::execute(
    const std::vector<ChampionshipTeam>& teams, const std::set<std::int64_t>& selectedTeamsId) const {
    return playersListBadges(
        teams, selectedTeamsId, [](const ChampionshipTeam& t) { return t.id; },
        [](const ChampionshipTeam& t) { return t.lightImage; });
}

PlayersListFilterGetChampionshipsViewModelsUseCase::PlayersListFilterGetChampionshipsViewModelsUseCase(
    std::shared_ptr<ChampionshipRepository> championshipsRepository)
    : championshipsRepository(std::move(championshipsRepository)) {}

std::vector<Championship> PlayersListFilterGetChampionshipsViewModelsUseCase::championships() const {
    return championshipsRepository->getChampionships();
}

std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel> PlayersListFilterGetChampionshipsViewModelsUseCase::execute(
    const std::vector<Championship>& championships, const std::set<std::int64_t>& selectedChampionshipsId) const {
    return playersListBadges(
        championships, selectedChampionshipsId, [](const Championship& c) { return c.id; },
        [](const Championship& c) { return c.logo; });
}

PlayersListFilterGetDivisionsViewModelsUseCase::PlayersListFilterGetDivisionsViewModelsUseCase(
    std::shared_ptr<LeagueRepository> leagueRepository)
    : leagueRepository(std::move(leagueRepository)) {}

std::vector<PlayersListFilterDivisionCellViewModel> PlayersListFilterGetDivisionsViewModelsUseCase::chips(
    const std::vector<std::string>& divisions, const std::string& selected) {
    std::vector<PlayersListFilterDivisionCellViewModel> out;
    out.reserve(divisions.size());
    for (const auto& division : divisions) out.emplace_back(division, division == selected);
    return out;
}

rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>> PlayersListFilterGetDivisionsViewModelsUseCase::execute(
    const rx::BehaviorRelay<std::string>& selectedDivision) const {
    // The divisions are read once, when execute is called, and copied into the closure; a later
    // change to the league shows only after another call.
    auto divisions = playersListDivisions(*leagueRepository);
    // The closure calls chips without capturing this, so chips must stay static and the stream
    // does not need the use case to stay alive. The empty list is what the driver emits should the
    // stream fail.
    return selectedDivision.asObservable()
        .map([divisions](const std::string& selected) { return chips(divisions, selected); })
        .asDriver(std::vector<PlayersListFilterDivisionCellViewModel>{});
}

} // namespace drovo
