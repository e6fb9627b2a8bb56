/*
 * Turns the filtered players into row models ready for display. The use case reads the league-wide
 * settings once, then builds one row per player in the order received; the row's constructor
 * formats the values and decides which optional parts appear.
 */
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"

#include <cstdio>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Persistence/Repositories/OptionsRepository.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Shared/Players/Player.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"

namespace drovo {

// Writes up to six significant digits without trailing zeros: 6.50 becomes 6.5 and 6.0 becomes 6.
std::string playersListMarkText(double mark) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", mark);
    return buffer;
}

// The championship logo is marked hidden whatever URL is passed in. The second figure is one of
// two quotations, chosen by showsXEVp.
PlayersListCellViewModel::PlayersListCellViewModel(const PlayersListPlayer& player, bool isVelandra, bool showsXEVp,
                                                   std::optional<std::string> logoURL, const std::optional<std::string>& division,
                                                   std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player.id, player.imageURL, player.classicRoles, player.velandraRoles, isVelandra,
                      playersListLightColor("surface2")),
      playerName(player.name),
      teamName(player.teamName),
      isChampionshipLogoHidden(true),
      championshipLogoURL(std::move(logoURL)),
      averageFantasyMark(playersListMarkText(player.averageFantasyMark)),
      secondStatistics(std::to_string(showsXEVp ? player.xevQuotation : player.currentQuotation)) {
    // The fantasy team is looked up under the given division. Without a division, or for a player
    // with no team in it, the name and the container's flag keep their defaults.
    if (division) {
        auto found = player.fantaTeamName.find(*division);
        if (found != player.fantaTeamName.end()) {
            fantaTeamName = found->second;
            isFantaTeamContainerHidden = false;
        }
    }
    // The limit is inclusive: with 21, a player aged 21 gets the badge and one aged 22 doesn't. No
    // limit means no badge.
    if (underAgeLimit && *underAgeLimit >= player.age) underViewModel.emplace(*underAgeLimit, false);
}

PlayersListGetCellViewModelsUseCase::PlayersListGetCellViewModelsUseCase(
    std::shared_ptr<LeagueRepository> leagueRepository, std::shared_ptr<OptionsRepository> optionsRepository,
    std::shared_ptr<ChampionshipRepository> championshipsRepository)
    : leagueRepository(std::move(leagueRepository)),
      optionsRepository(std::move(optionsRepository)),
      championshipsRepository(std::move(championshipsRepository)) {}

std::vector<PlayersListCellViewModel> PlayersListGetCellViewModelsUseCase::execute(const std::vector<PlayersListPlayer>& players,
                                                                                   const PlayersListFilterModel& filter,
                                                                                   PlayersListType type) const {
    const auto underAge = optionsRepository->underA();
    std::optional<std::string> division;
    // Rows name the fantasy team only in the full list, and only where the league doesn't allow
    // the same player in several teams; otherwise division stays empty and the lookup is skipped.
    if (type == PlayersListType::all && !optionsRepository->samePlayersAllowed()) division = filter.division;
    // The current quotation is shown only while the list is sorted by it; any other sorting shows
    // the other quotation.
    const bool showsXEVp = filter.sorting != PlayersListSortingCriteria::quotation;
    // The role system is read once per call: one list never mixes two.
    const auto league = leagueRepository->storedLeague(LeagueInfo::shared().leagueIdentifier());
    // Without a stored league the rows fall back to the classic roles.
    const bool isVelandra = league && league->type == LeagueType::velandra;
    std::vector<PlayersListCellViewModel> rows;
    rows.reserve(players.size());
    // Passes no logo URL, in keeping with the logo being hidden in these rows.
    for (const auto& player : players) rows.emplace_back(player, isVelandra, showsXEVp, std::nullopt, division, underAge);
    return rows;
}

} // namespace drovo
